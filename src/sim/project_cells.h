// The numeric cell table of a project made from its cell texts, as the preview's grid
// commits them: each text through numericValue, beginY in single precision.
#pragma once

#include "model/slope_project.h"

namespace vexa::sim {

// Makes project.cells for numericValue(numberOfCells) cells (rounded to the nearest
// whole number) from cellTexts; missing rows give empty cells.
void makeCellsFromTexts(SlopeProject& project);

} // namespace vexa::sim
