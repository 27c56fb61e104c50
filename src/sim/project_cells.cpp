// Cell texts to the numeric cell table.
#include "sim/project_cells.h"

#include "model/number_rules.h"
#include "model/slope_rules.h"

namespace vexa::sim {

void makeCellsFromTexts(SlopeProject& project)
{
    const int n = wholeCellCount(project.specifications.numberOfCells);
    project.makeCells(n);
    for (int i = 1; i <= n && static_cast<size_t>(i - 1) < project.cellTexts.size(); ++i) {
        const CellTexts& t = project.cellTexts[static_cast<size_t>(i - 1)];
        SlopeCell& c = project.cells[static_cast<size_t>(i)];
        c.surfaceRoughness = NumericValue(t[ColRoughness]);
        c.tangentialCoefficient = NumericValue(t[ColTangential]);
        c.normalCoefficient = NumericValue(t[ColNormal]);
        c.beginX = NumericValue(t[ColBeginX]);
        // Beyond single precision's range an infinity, which the run meets as non-finite.
        c.beginY = toSinglePrecision(NumericValue(t[ColBeginY]));
        c.endX = NumericValue(t[ColEndX]);
        c.endY = NumericValue(t[ColEndY]);
    }
}

} // namespace vexa::sim
