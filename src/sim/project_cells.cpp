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
        c.surfaceRoughness = numericValue(t[ColRoughness]);
        c.tangentialCoefficient = numericValue(t[ColTangential]);
        c.normalCoefficient = numericValue(t[ColNormal]);
        c.beginX = numericValue(t[ColBeginX]);
        // Beyond single precision's range an infinity, which the run meets as non-finite.
        c.beginY = toSinglePrecision(numericValue(t[ColBeginY]));
        c.endX = numericValue(t[ColEndX]);
        c.endY = numericValue(t[ColEndY]);
    }
}

} // namespace vexa::sim
