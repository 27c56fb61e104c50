// The cell-end table and the rocks-stopped table, as grids of texts.
#pragma once

#include "model/run_results.h"

namespace vexa::analysis {

// The numbers behind one cell's row, before the display forms.
struct CellEndValues
{
    double averageVelocity = 0;
    double sdVelocity = 0; // 0 below 5 rocks
    double averageBounce = 0;
};
// For a cell that rocks passed (count > 0).
CellEndValues cellEndValues(const CellEndTally& tally);

// The last cell ends at a multiple of 10, so no shorter interval closes the table.
bool slopeEndsOnInterval(const RunResults& results);
// Data rows of the rocks-stopped table: one per 10-unit X interval, the last one ending
// at the last cell's end X.
int rocksStoppedIntervalRows(const RunResults& results);

// Rows, caption, unit labels, heading row, cell numbers and the data rows.
// False when a cell's standard deviation overflows (the run's failure path).
bool buildCellEndTable(RunResults& results);
// Rows, caption, heading row and one row per X interval.
void buildRocksStoppedTable(RunResults& results);

// What a page rewrites each time it becomes active.
void writeCellEndHeadings(TextGrid& grid);
void writeRocksStoppedHeadings(TextGrid& grid);

} // namespace vexa::analysis
