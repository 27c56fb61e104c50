// The texts of the printed pages taken from the model instead of the screens: the
// input and the settings as the report texts hold them, the tables as the run left them.
#pragma once

#include "io/report_texts.h"
#include "model/run_results.h"
#include "ui/printing/page_texts.h"

namespace vexa {

InputFileTexts inputFileTexts(const ReportTexts& texts);
SimulationSpecificationsTexts simulationSpecificationsTexts(const ReportTexts& texts);
// Grid rows 1 .. rows-1 of the tables, at the screen's row height.
CellEndTableTexts cellEndTableTexts(const RunResults& results, const QString& path);
RocksStoppedTableTexts rocksStoppedTableTexts(const RunResults& results, const QString& path);

} // namespace vexa
