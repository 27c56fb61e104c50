// The print buttons of the text pages, each through the shared print frame.
#include "ui/printing/print_jobs.h"

#include "ui/printing/page_bodies.h"
#include "ui/printing/print_job.h"

#include <QRegularExpression>

namespace vexa {

namespace {
// "analysis-point-2" from the point line "Analysis Point 2: X = ...".
QString pointPageName(const QString& prefix, const QString& analysisPoint)
{
    static const QRegularExpression number("Analysis Point (\\d+)");
    const QRegularExpressionMatch match = number.match(analysisPoint);
    return match.hasMatch() ? prefix + "-" + match.captured(1) : prefix;
}
} // namespace

bool printAnalysisPointDataJob(Session& session, const AnalysisPointPageTexts& texts)
{
    return runPrintJob(
        session, kPrintingAnalysisPointData,
        [texts](PrinterSurface& s) { printAnalysisPointPage(s, texts); },
        pointPageName("analysis-point", texts.analysisPoint));
}

bool printNoDataPageJob(Session& session, const NoDataPageTexts& texts)
{
    return runPrintJob(
        session, kPrintingAnalysisPointData,
        [texts](PrinterSurface& s) { printNoDataPage(s, texts); },
        pointPageName("analysis-point", texts.analysisPoint));
}

bool printStatisticsPageJob(Session& session, const StatisticsPageTexts& texts)
{
    return runPrintJob(
        session, kPrintingStatistics, [texts](PrinterSurface& s) { printStatisticsPage(s, texts); },
        pointPageName("statistics-point", texts.analysisPoint));
}

bool printCellEndTableJob(Session& session, const CellEndTableTexts& texts)
{
    return runPrintJob(
        session, kPrintingCellEndData, [texts](PrinterSurface& s) { printCellEndTable(s, texts); },
        QStringLiteral("cell-end-data"));
}

bool printRocksStoppedTableJob(Session& session, const RocksStoppedTableTexts& texts)
{
    return runPrintJob(
        session, kPrintingRocksStoppedData,
        [texts](PrinterSurface& s) { printRocksStoppedTable(s, texts); },
        QStringLiteral("rocks-stopped"));
}

bool printSimulationSpecificationsJob(Session& session, const SimulationSpecificationsTexts& texts)
{
    return runPrintJob(
        session, kPrintingSimulationSpecifications,
        [texts](PrinterSurface& s) { printSimulationSpecifications(s, texts); },
        QStringLiteral("simulation-specifications"));
}

bool printInputFileJob(Session& session, const InputFileTexts& texts)
{
    return runPrintJob(
        session, kPrintingInputFile, [texts](PrinterSurface& s) { printInputFile(s, texts); },
        QStringLiteral("input-file"));
}

} // namespace vexa
