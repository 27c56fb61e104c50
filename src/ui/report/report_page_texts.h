// The texts of the printed result tables, taken from the results as the run left them
// (the input pages' texts: ui/printing/input_page_texts.h).
#pragma once

#include "model/run_results.h"
#include "ui/printing/page_texts.h"

namespace vexa {

// Grid rows 1 .. rows-1 of the tables, at the screen's row height.
CellEndTableTexts cellEndTableTexts(const RunResults& results, const QString& path);
RocksStoppedTableTexts rocksStoppedTableTexts(const RunResults& results, const QString& path);

} // namespace vexa
