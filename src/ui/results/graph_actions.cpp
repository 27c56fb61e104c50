// Copy Graph and Print Graph of the graph pages.
#include "io/chart_text.h"
#include "model/run_results.h"
#include "ui/pages/graph_page_drawing.h"
#include "ui/platform/path_names.h"
#include "ui/platform/printer_surface.h"
#include "ui/printing/print_destination.h"
#include "ui/printing/print_job.h"
#include "ui/results/graphs/graph_control.h"
#include "ui/results/result_presenter.h"
#include "ui/shell/session.h"

#include <QLabel>

namespace vexa {

void ResultPresenter::copyGraph(GraphId id)
{
    const GraphPage& page = graphPage(id);
    session_.platform().setClipboardImageAndText(
        page.chartPicture(), QString::fromLatin1(chartTabSeparatedText(page.chartData()).c_str()));
}

void ResultPresenter::printGraph(GraphId id)
{
    // A document still being built by another print button is never disturbed.
    if (printJobRunning())
        return;
    GraphPage& page = graphPage(id);
    const std::optional<PrintSetup> setup =
        askPrintSetup(session_, printPageName(QString::fromLatin1(page.design().printedPrefix)));
    if (!setup || !setup->surface)
        return;
    PrinterSurface& surface = *setup->surface;
    const ChartDrawing chart = graphChart(id, graphData(results(), id));
    const QString title = printedGraphTitle(id, pathText(session_.project.currentPath));
    const int copies = setup->copies < 1 ? 1 : setup->copies;

    page.hide();
    PrintProgressWindow& progress = printerWindow(session_);
    progress.showJob(QString::fromLatin1(page.design().progressText), copies);

    bool ok = true;
    for (int copy = 1; copy <= copies && ok; ++copy) {
        progress.showCopies(copies);
        session_.platform().processPendingEvents();
        if (progress.cancelRequested()) {
            ok = false;
            break;
        }
        QPainter* painter = surface.painter();
        if (!painter) {
            ok = false;
            break;
        }
        if (copy > 1 && !surface.newPage()) {
            ok = false;
            break;
        }
        drawGraphPage(*painter, surface.device(), chart, title);
    }
    if (ok)
        endPrintDocument(session_, surface);
    else
        surface.discard();

    page.show();
    progress.hide();
}

} // namespace vexa
