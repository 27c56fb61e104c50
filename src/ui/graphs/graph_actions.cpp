// Copy Graph and Print Graph of the graph pages.
#include "ui/graphs/graph_control.h"
#include "ui/platform/printer_surface.h"
#include "ui/printing/print_destination.h"
#include "ui/printing/print_job.h"
#include "ui/results/result_pages.h"
#include "ui/shell/session.h"

#include <QLabel>

#include <algorithm>

namespace vexa {

void ResultPages::copyGraph(GraphId id)
{
    session_.platform().setClipboardImage(graphPage(id).chart->picture());
}

void ResultPages::printGraph(GraphId id)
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
    GraphControl& chart = *page.chart;
    const QSize screenSize = chart.size();
    const int copies = setup->copies < 1 ? 1 : setup->copies;

    page.hide();
    chart.setGraphTitle(QString::fromLatin1(page.design().printedPrefix) +
                        QString::fromLatin1(session_.project.currentPath.c_str()));

    // The chart takes 0.7 of the page height, centred across, a quarter of the free
    // height from the top; its width keeps the screen's proportions as far as the page
    // allows (on a portrait page the chart is laid out taller than on the screen).
    QPaintDevice& device = surface.device();
    const double pageW = device.width();
    const double pageH = device.height();
    const double h = 0.7 * pageH;
    const double w = std::min(h * screenSize.width() / screenSize.height(), 0.92 * pageW);
    const QRectF target((pageW - w) / 2, (pageH - h) / 4, w, h);
    // Laid out at the printed size in the screen's units, so the text keeps its size.
    const double toScreen = 96.0 / device.logicalDpiY();
    chart.resize(QSize(static_cast<int>(w * toScreen), static_cast<int>(h * toScreen)));
    frmPrinter& progress = printerWindow(session_);
    progress.showJob(QString::fromLatin1(page.design().progressText), copies);

    bool ok = true;
    for (int copy = 1; copy <= copies && ok; ++copy) {
        progress.lblCopy->setText(CopiesText(copies));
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
        chart.render(*painter, target);
    }
    if (ok)
        surface.end();
    else
        surface.discard();

    chart.setGraphTitle(QString());
    chart.resize(screenSize);
    chart.layOut();
    page.show();
    progress.hide();
}

} // namespace vexa
