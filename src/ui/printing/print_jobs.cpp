// The print buttons of the text pages, each through the shared print frame.
#include "ui/printing/print_jobs.h"

#include "ui/printing/page_bodies.h"
#include "ui/printing/print_job.h"

namespace vexa {

bool printAnalysisPointDataJob(Session& session, const AnalysisPointPageTexts& texts)
{
    return PrintJob(session, kPrintingAnalysisPointData,
                    [texts](PrinterSurface& s) { printAnalysisPointPage(s, texts); });
}

bool printNoDataPageJob(Session& session, const NoDataPageTexts& texts)
{
    return PrintJob(session, kPrintingAnalysisPointData,
                    [texts](PrinterSurface& s) { printNoDataPage(s, texts); });
}

bool printStatisticsPageJob(Session& session, const StatisticsPageTexts& texts)
{
    return PrintJob(session, kPrintingStatistics,
                    [texts](PrinterSurface& s) { printStatisticsPage(s, texts); });
}

bool printCellEndTableJob(Session& session, const CellEndTableTexts& texts)
{
    return PrintJob(session, kPrintingCellEndData,
                    [texts](PrinterSurface& s) { printCellEndTable(s, texts); });
}

bool printRocksStoppedTableJob(Session& session, const RocksStoppedTableTexts& texts)
{
    return PrintJob(session, kPrintingRocksStoppedData,
                    [texts](PrinterSurface& s) { printRocksStoppedTable(s, texts); });
}

bool printSimulationSpecificationsJob(Session& session, const SimulationSpecificationsTexts& texts)
{
    return PrintJob(session, kPrintingSimulationSpecifications,
                    [texts](PrinterSurface& s) { printSimulationSpecifications(s, texts); });
}

bool printInputFileJob(Session& session, const InputFileTexts& texts)
{
    return PrintJob(session, kPrintingInputFile,
                    [texts](PrinterSurface& s) { printInputFile(s, texts); });
}

} // namespace vexa
