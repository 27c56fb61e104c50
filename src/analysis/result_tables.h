// The cell-end table and the rocks-stopped table, as grids of texts.
#pragma once

#include "model/run_results.h"

namespace vexa::analysis {

// Rows, caption, unit labels, sizing, heading row, cell numbers and the data rows.
// False when a cell's standard deviation overflows (the run's failure path).
bool buildCellEndTable(RunResults& results);
// Rows, caption, sizing, heading row and one row per X interval.
void buildRocksStoppedTable(RunResults& results);

// What a page rewrites each time it becomes active.
void writeCellEndHeadings(TextGrid& grid);
void writeRocksStoppedHeadings(TextGrid& grid);

CellEndGridSizing cellEndSizing(int rows);
RocksStoppedGridSizing rocksStoppedSizing(int rows);

} // namespace vexa::analysis
