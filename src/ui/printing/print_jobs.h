// One call per print button of the text pages: the print frame with the button's
// progress text and its page, from the texts the screen shows at the click.
#pragma once

#include "ui/pages/page_texts.h"

namespace vexa {

class Session;

inline const QString kPrintingAnalysisPointData = QStringLiteral("Printing Analysis Point Data");
inline const QString kPrintingStatistics = QStringLiteral("Printing A.P. Statistical Analysis");
inline const QString kPrintingCellEndData = QStringLiteral("Printing Cell End Data");
inline const QString kPrintingRocksStoppedData = QStringLiteral("Printing Rocks Stopped Data");
inline const QString kPrintingSimulationSpecifications =
    QStringLiteral("Printing Simulation Specifications");
inline const QString kPrintingInputFile = QStringLiteral("Printing Input File");

// Each returns what runPrintJob returns: true when the document went out; false on
// Cancel or a printer failure (no message either way, the screen stays as it was).
bool printAnalysisPointDataJob(Session& session, const AnalysisPointPageTexts& texts);
bool printNoDataPageJob(Session& session, const NoDataPageTexts& texts);
bool printStatisticsPageJob(Session& session, const StatisticsPageTexts& texts);
bool printCellEndTableJob(Session& session, const CellEndTableTexts& texts);
bool printRocksStoppedTableJob(Session& session, const RocksStoppedTableTexts& texts);
bool printSimulationSpecificationsJob(Session& session, const SimulationSpecificationsTexts& texts);
// texts.cellRow is called during printing, once per cell and copy.
bool printInputFileJob(Session& session, const InputFileTexts& texts);

} // namespace vexa
