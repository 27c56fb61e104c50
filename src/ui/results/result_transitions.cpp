// Carrying out the steps of the result sequence on the pages.
#include "analysis/distributions.h"
#include "model/run_results.h"
#include "ui/platform/path_names.h"
#include "ui/results/point_fill.h"
#include "ui/results/point_pages.h"
#include "ui/results/result_presenter.h"
#include "ui/shell/session.h"
#include "ui/slopeview/slope_profile_view.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace vexa {

namespace {
constexpr const char* statisticsQuestion =
    "Do you wish to view the statistical analyses for analysis points?";
constexpr const char* statisticsTitle = "Optional Statistical Analysis";
constexpr int statisticsTopic = 44;
} // namespace

void ResultPresenter::move(ResultPageKind from, ResultMove move, GraphId graph)
{
    if (from == ResultPageKind::PointData && move == ResultMove::Next && asksStatistics(nav))
        answerStatistics(
            nav, session_.platform().ask(statisticsTitle, statisticsQuestion, statisticsTopic));
    go(moveFrom(from, graph, move, nav, points()));
}

void ResultPresenter::go(const ResultStep& step)
{
    if (step.dataBack != ResultStep::Back::Unchanged)
        dataPage().setButtonShown(PageButton::Back, step.dataBack == ResultStep::Back::Show);
    if (step.noDataBack != ResultStep::Back::Unchanged)
        noDataPage().setButtonShown(PageButton::Back, step.noDataBack == ResultStep::Back::Show);
    if (step.fillPoint != 0) {
        if (step.screen == ResultPageKind::Barrier)
            fillBarrier(step.fillPoint);
        else if (step.screen == ResultPageKind::NoPointData)
            fillNoData(step.fillPoint);
        else
            fillPoint(step.fillPoint);
    }
    if (step.screen == ResultPageKind::Graph && step.buildGraph)
        buildGraph(step.graph);
    show(step.screen, step.graph);
    // The one step that titles the statistics page in full.
    if (step.titleStatisticsInFull)
        statsPage().setWindowTitle(
            fullStatisticsCaption(3, pathText(session_.project.currentPath)));
    // The counter lines read as at the end of the run again.
    if (step.showRunTotals)
        if (auto* view = session_.screens().existing<SlopeProfileView>())
            view->showRunTotals();
}

// The distributions of points 2 and 3 after a run are built when Next reaches them, in
// the pages' own copy of the results.
void ResultPresenter::buildGraph(GraphId id)
{
    GraphPage& page = graphPage(id);
    const GraphPageDesign& d = page.design();
    if (d.point < 2 || nav.resultsFromFile)
        return;
    RunResults& r = pagedResults();
    const size_t k = static_cast<size_t>(d.point);
    // The caption shows the path as it stands now (a save may have replaced it).
    r.filePath = session_.project.currentPath;
    const bool built = d.bounce ? analysis::buildBounceDistribution(r, d.point)
                                : analysis::buildVelocityDistribution(r, d.point);
    if (built)
        page.showChart(d.bounce ? r.bounceChart[k] : r.velocityChart[k]);
}

} // namespace vexa
