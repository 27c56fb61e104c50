// The result pages' barrier page: made when first reached, filled for each barrier.
#include "ui/results/barrier_result_page.h"
#include "ui/results/result_pages.h"
#include "ui/shell/screen_help_topics.h"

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
    return page;
}

void ResultPages::fillBarrier(int barrier)
{
    pageAs<BarrierResultPage>(ResultScreen::Barrier)
        .fill(barrierPageTexts(results(), static_cast<size_t>(barrier - 1), path()));
}

} // namespace vexa
