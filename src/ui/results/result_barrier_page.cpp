// The result pages' barrier page: made when first reached, filled for each barrier, and
// printed by its Print button as the PDF report prints it.
#include "ui/platform/printer_surface.h"
#include "ui/printing/print_job.h"
#include "ui/report/barrier_report_page.h"
#include "ui/results/barrier_result_page.h"
#include "ui/results/result_presenter.h"
#include "ui/shell/screen_help_topics.h"

#include <QPainter>

#include "model/run_results.h"

namespace vexa {

ResultPage* ResultPresenter::createBarrierPage()
{
    auto* page = new BarrierResultPage;
    wirePage(page, screenHelp::barrierPages);
    connectMoves(page, ResultPageKind::Barrier);
    onButton(page, PageButton::Print, [this] {
        const int barrier = nav.barrierShown;
        const BarrierPageTexts texts =
            barrierPageTexts(results(), static_cast<size_t>(barrier - 1), path());
        runPrintJob(
            session_, QStringLiteral("Printing Barrier Data"),
            [texts](PrinterSurface& s) {
                if (QPainter* painter = s.painter())
                    drawBarrierPage(*painter, s.device(), texts);
            },
            QStringLiteral("barrier-%1").arg(barrier));
    });
    return page;
}

void ResultPresenter::fillBarrier(int barrier)
{
    pageAs<BarrierResultPage>(ResultPageKind::Barrier)
        .fill(barrierPageTexts(results(), static_cast<size_t>(barrier - 1), path()));
}

} // namespace vexa
