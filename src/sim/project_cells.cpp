// Cell texts to the numeric cell table.
#include "sim/project_cells.h"

#include "model/display_forms.h"
#include "model/number_rules.h"

#include <cmath>
#include <limits>

namespace vexa::sim {

namespace {

// Single precision of a value; beyond its range an infinity (the conversion itself
// would be undefined there), which the run then meets as a non-finite value.
float single(double v)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    if (std::fabs(v) > std::numeric_limits<float>::max())
        return v > 0 ? inf : -inf;
    return static_cast<float>(v);
}

} // namespace

void makeCellsFromTexts(SlopeProject& project)
{
    const double count = roundHalfEven(NumericValue(project.specifications.numberOfCells));
    const int n = count >= 0 && count <= 32767 ? static_cast<int>(count) : 0;
    project.makeCells(n);
    for (int i = 1; i <= n && static_cast<size_t>(i - 1) < project.cellTexts.size(); ++i) {
        const CellTexts& t = project.cellTexts[static_cast<size_t>(i - 1)];
        SlopeCell& c = project.cells[static_cast<size_t>(i)];
        c.surfaceRoughness = NumericValue(t[ColRoughness]);
        c.tangentialCoefficient = NumericValue(t[ColTangential]);
        c.normalCoefficient = NumericValue(t[ColNormal]);
        c.beginX = NumericValue(t[ColBeginX]);
        c.beginY = single(NumericValue(t[ColBeginY]));
        c.endX = NumericValue(t[ColEndX]);
        c.endY = NumericValue(t[ColEndY]);
    }
}

} // namespace vexa::sim
