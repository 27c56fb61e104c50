// The result pages' barrier page: made when first reached, filled for each barrier, and
// printed by its Print button as the PDF report prints it.
#include "ui/platform/printer_surface.h"
#include "ui/printing/print_job.h"
#include "ui/report/barrier_report_page.h"
#include "ui/results/barrier_result_page.h"
#include "ui/results/result_pages.h"
#include "ui/shell/screen_help_topics.h"

#include <QPainter>

#include "model/run_results.h"

namespace vexa {

ResultWindow* ResultPages::createBarrierPage()
{
    auto* page = new BarrierResultPage;
    wirePage(page, screenHelp::barrierPages);
    connect(page, &BarrierResultPage::nextClicked, this,
            [this] { move(ResultScreen::Barrier, ResultMove::Next); });
    connect(page, &BarrierResultPage::backClicked, this,
            [this] { move(ResultScreen::Barrier, ResultMove::Back); });
    connect(page, &BarrierResultPage::printClicked, this, [this] {
        const int barrier = nav.barrierShown;
        const BarrierPageTexts texts =
            barrierPageTexts(results(), static_cast<size_t>(barrier - 1), path());
        PrintJob(
            session_, QStringLiteral("Printing Barrier Data"),
            [texts](PrinterSurface& s) {
                if (QPainter* painter = s.painter())
                    drawBarrierPage(*painter, s.device(), texts);
            },
            QStringLiteral("barrier-%1").arg(barrier));
    });
    return page;
}

void ResultPages::fillBarrier(int barrier)
{
    pageAs<BarrierResultPage>(ResultScreen::Barrier)
        .fill(barrierPageTexts(results(), static_cast<size_t>(barrier - 1), path()));
}

} // namespace vexa
