// The texts of the two result tables, for the table pages and their printed pages
// alike, taken from the results as the run left them.
#pragma once

#include "model/run_results.h"
#include "ui/pages/page_texts.h"

namespace vexa {

// The height of every row of the two result grids, on the screen and on paper.
inline constexpr int kResultGridRowTwips = 255;

// Grid rows 1 .. rows-1 of the tables, at the screen's row height (whole pixels of 15
// twips, as the grid shows them).
CellEndTableTexts cellEndTableTexts(const RunResults& results, const QString& path);
RocksStoppedTableTexts rocksStoppedTableTexts(const RunResults& results, const QString& path);

} // namespace vexa
