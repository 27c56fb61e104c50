// Next and Back on the analysis point pages, rule G and the graph pages' steps.
#include "analysis/distributions.h"
#include "model/run_results.h"
#include "ui/graphs/graph_sequence.h"
#include "ui/platform/path_names.h"
#include "ui/results/point_fill.h"
#include "ui/results/point_pages.h"
#include "ui/results/result_pages.h"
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

// The page of point k: its no-data page, or its filled data (or statistics) page.
void ResultPages::showPointPage(int point, bool statisticsWhenAsked)
{
    if (!hasRocks(point)) {
        fillNoData(point);
        show(ResultScreen::NoData);
        return;
    }
    fillPoint(point);
    show(statisticsWhenAsked && nav.ShowStatistics ? ResultScreen::Stats : ResultScreen::Data);
}

void ResultPages::dataNext()
{
    takeRemarks(dataPage().txtRemarks->toPlainText());
    if (!nav.StatisticsAsked) {
        if (session_.platform().ask(statisticsTitle, statisticsQuestion, statisticsTopic))
            nav.ShowStatistics = true;
        nav.StatisticsAsked = true;
    }
    if (nav.ShowStatistics) {
        show(ResultScreen::Stats);
        return;
    }
    advancePoint();
}

void ResultPages::statsNext()
{
    takeRemarks(dataPage().txtRemarks->toPlainText());
    advancePoint();
}

// Steps on from a data or statistics page to the next point, or to the graphs.
void ResultPages::advancePoint()
{
    if (present(2) || present(3))
        dataPage().cmdBack->setVisible(true);
    switch (effectiveCursor()) {
    case CursorPoint::Last:
        goFirstGraph();
        return;
    case CursorPoint::AP2:
        nav.ResultCursor = CursorPoint::Last;
        showPointPage(3, false);
        return;
    case CursorPoint::AP1:
        nav.ResultCursor = present(3) ? CursorPoint::AP2 : CursorPoint::Last;
        showPointPage(2, false);
        return;
    }
}

void ResultPages::noDataNext()
{
    takeRemarks(noDataPage().txtRemarks->toPlainText());
    switch (effectiveCursor()) {
    case CursorPoint::Last:
        goFirstGraph();
        break;
    case CursorPoint::AP2:
        nav.ResultCursor = CursorPoint::Last;
        showPointPage(3, true);
        // The one transition that titles the statistics page in full.
        if (hasRocks(3))
            statsPage().setWindowTitle(
                fullStatisticsCaption(3, pathText(session_.project.currentPath)));
        break;
    case CursorPoint::AP1:
        nav.ResultCursor = present(3) ? CursorPoint::AP2 : CursorPoint::Last;
        showPointPage(2, true);
        break;
    }
    if (noData_)
        noData_->cmdBack->setVisible(true);
}

void ResultPages::dataBack()
{
    takeRemarks(dataPage().txtRemarks->toPlainText());
    goBackPoint(false);
}

void ResultPages::noDataBack()
{
    takeRemarks(noDataPage().txtRemarks->toPlainText());
    goBackPoint(true);
}

// Back from the data page or the no-data page: the previous point, or the slope view.
void ResultPages::goBackPoint(bool fromNoData)
{
    const CursorPoint cursor = effectiveCursor();
    const bool toSlopeView = nav.ResultCursor == CursorPoint::AP1 || pointsTwoAndThreeAbsent();
    if (toSlopeView) {
        if (!fromNoData) {
            nav.ShowStatistics = false;
            nav.StatisticsAsked = false;
        }
        nav.ResultCursor = CursorPoint::AP1;
        show(ResultScreen::SlopeView);
    } else {
        int previous = 1;
        if (cursor == CursorPoint::AP2 || (cursor == CursorPoint::Last && !present(3))) {
            previous = 1;
            nav.ResultCursor = CursorPoint::AP1;
        } else {
            previous = 2;
            nav.ResultCursor = CursorPoint::AP2;
        }
        // A results file has no slope view to go back to: the page that will show
        // point 1 offers no Back.
        if (nav.ResultsFromFile && previous == 1) {
            dataPage().cmdBack->setVisible(false);
            if (!hasRocks(1))
                noDataPage().cmdBack->setVisible(false);
        }
        showPointPage(previous, true);
    }
    // The counter lines read as at the end of the run again.
    if (auto* view = qobject_cast<frmSlopeProfile*>(
            session_.existingScreen(QStringLiteral("frmSlopeProfile"))))
        view->showRunTotals();
}

// Rule G: the bounce distribution of the first point with rocks, else the bounce
// height graph.
void ResultPages::goFirstGraph()
{
    const PointsWithRocks rocks{false, hasRocks(1), hasRocks(2), hasRocks(3)};
    showGraph(firstGraphPage(rocks), true);
}

void ResultPages::showGraph(GraphId id, bool build)
{
    GraphPage& page = graphPage(id);
    const GraphPageDesign& d = page.design();
    if (build && d.point >= 2 && !nav.ResultsFromFile) {
        RunResults& r = results();
        const size_t k = static_cast<size_t>(d.point);
        // The caption shows the path as it stands now (a save may have replaced it).
        r.filePath = session_.project.currentPath;
        const bool built = d.bounce ? analysis::buildBounceDistribution(r, d.point)
                                    : analysis::buildVelocityDistribution(r, d.point);
        if (built)
            page.showChart(d.bounce ? r.bounceChart[k] : r.velocityChart[k]);
    }
    show(ResultScreen::Graph, id);
}

// The page of the last present point, as the user left it.
void ResultPages::showLastPointPage()
{
    const int point = lastPresentPoint();
    if (!hasRocks(point))
        show(ResultScreen::NoData);
    else
        show(nav.ShowStatistics ? ResultScreen::Stats : ResultScreen::Data);
}

void ResultPages::graphNext(GraphId from)
{
    const PointsWithRocks rocks{false, hasRocks(1), hasRocks(2), hasRocks(3)};
    const GraphTarget to = nextGraphPage(from, rocks);
    if (to.step == GraphStep::CellEndTable)
        show(ResultScreen::DataCollected);
    else
        showGraph(to.page, true);
}

void ResultPages::graphBack(GraphId from)
{
    const PointsWithRocks rocks{false, hasRocks(1), hasRocks(2), hasRocks(3)};
    const GraphTarget to = previousGraphPage(from, rocks);
    if (to.step == GraphStep::LastPointPage)
        showLastPointPage();
    else
        show(ResultScreen::Graph, to.page);
}

} // namespace vexa
