// Next and Back through the result pages, point by point and then page by page.
#include "ui/results/result_sequence.h"

#include <cstddef>

namespace vexa {

namespace {

using Back = ResultStep::Back;

ResultStep page(ResultScreen screen, int fillPoint = 0)
{
    ResultStep step;
    step.screen = screen;
    step.fillPoint = fillPoint;
    return step;
}

ResultStep graphPage(GraphId id, bool build)
{
    ResultStep step = page(ResultScreen::Graph);
    step.graph = id;
    step.buildGraph = build;
    return step;
}

CursorPoint effectiveCursor(const ResultNavigation& nav, const ResultPoints& p)
{
    return p.twoAndThreeAbsent() ? CursorPoint::Last : nav.ResultCursor;
}

// The page of point k: its no-data page, or its filled data (or statistics) page.
ResultStep pointPage(const ResultNavigation& nav, const ResultPoints& p, int point,
                     bool statisticsWhenAsked)
{
    if (!p.rocks[static_cast<std::size_t>(point)])
        return page(ResultScreen::NoData, point);
    const bool stats = statisticsWhenAsked && nav.ShowStatistics;
    return page(stats ? ResultScreen::Stats : ResultScreen::Data, point);
}

// Rule of the first graph: the bounce distribution of the first point with rocks,
// else the bounce height graph.
ResultStep firstGraph(const ResultPoints& p)
{
    return graphPage(firstGraphPage(p.rocks), true);
}

ResultStep barrierPage(ResultNavigation& nav, int barrier)
{
    nav.barrierShown = barrier;
    return page(ResultScreen::Barrier, barrier);
}

// After the last point: the barriers' pages, then the graphs.
ResultStep afterPoints(ResultNavigation& nav, const ResultPoints& p)
{
    return p.barriers > 0 ? barrierPage(nav, 1) : firstGraph(p);
}

// The next point's page, or the graphs after the last point.
ResultStep nextPoint(ResultNavigation& nav, const ResultPoints& p, bool statisticsWhenAsked)
{
    switch (effectiveCursor(nav, p)) {
    case CursorPoint::Last:
        return afterPoints(nav, p);
    case CursorPoint::AP2:
        nav.ResultCursor = CursorPoint::Last;
        return pointPage(nav, p, 3, statisticsWhenAsked);
    case CursorPoint::AP1:
        nav.ResultCursor = p.present[3] ? CursorPoint::AP2 : CursorPoint::Last;
        return pointPage(nav, p, 2, statisticsWhenAsked);
    }
    return afterPoints(nav, p);
}

// Next from a data or statistics page.
ResultStep advancePoint(ResultNavigation& nav, const ResultPoints& p)
{
    ResultStep step = nextPoint(nav, p, false);
    if (!p.twoAndThreeAbsent())
        step.dataBack = Back::Show;
    return step;
}

ResultStep noDataNext(ResultNavigation& nav, const ResultPoints& p)
{
    const bool toPointThree = effectiveCursor(nav, p) == CursorPoint::AP2;
    ResultStep step = nextPoint(nav, p, true);
    step.titleStatisticsInFull = toPointThree && p.rocks[3];
    step.noDataBack = Back::Show;
    return step;
}

// Back from the data page or the no-data page: the previous point, or the slope view.
ResultStep previousPoint(ResultNavigation& nav, const ResultPoints& p, bool fromNoData)
{
    const CursorPoint cursor = effectiveCursor(nav, p);
    ResultStep step;
    if (nav.ResultCursor == CursorPoint::AP1 || p.twoAndThreeAbsent()) {
        if (!fromNoData) {
            nav.ShowStatistics = false;
            nav.StatisticsAsked = false;
        }
        nav.ResultCursor = CursorPoint::AP1;
        step = page(ResultScreen::SlopeView);
    } else {
        int previous = 1;
        if (cursor == CursorPoint::AP2 || (cursor == CursorPoint::Last && !p.present[3])) {
            nav.ResultCursor = CursorPoint::AP1;
        } else {
            previous = 2;
            nav.ResultCursor = CursorPoint::AP2;
        }
        step = pointPage(nav, p, previous, true);
        // A results file has no slope view to go back to: the page that will show
        // point 1 offers no Back.
        if (nav.ResultsFromFile && previous == 1) {
            step.dataBack = Back::Hide;
            if (!p.rocks[1])
                step.noDataBack = Back::Hide;
        }
    }
    step.showRunTotals = true;
    return step;
}

// The page of the last present point, as the user left it.
ResultStep lastPointPage(const ResultNavigation& nav, const ResultPoints& p)
{
    if (!p.rocks[static_cast<std::size_t>(p.lastPresent())])
        return page(ResultScreen::NoData);
    return page(nav.ShowStatistics ? ResultScreen::Stats : ResultScreen::Data);
}

ResultStep graphMove(GraphId from, ResultMove move, ResultNavigation& nav, const ResultPoints& p)
{
    if (move == ResultMove::Next) {
        const GraphTarget to = nextGraphPage(from, p.rocks);
        if (to.step == GraphStep::CellEndTable)
            return page(ResultScreen::DataCollected);
        return graphPage(to.page, true);
    }
    const GraphTarget to = previousGraphPage(from, p.rocks);
    if (to.step == GraphStep::LastPointPage)
        return p.barriers > 0 ? barrierPage(nav, p.barriers) : lastPointPage(nav, p);
    return graphPage(to.page, false);
}

} // namespace

ResultStep enterAfterRun(ResultNavigation& nav, const ResultPoints& points)
{
    nav.ResultsFromFile = false;
    nav.ResultCursor = CursorPoint::AP1;
    return pointPage(nav, points, 1, false);
}

ResultStep enterFromFile(ResultNavigation& nav, const ResultPoints& points)
{
    nav = ResultNavigation{};
    nav.ResultsFromFile = true;
    ResultStep step = pointPage(nav, points, 1, false);
    (step.screen == ResultScreen::NoData ? step.noDataBack : step.dataBack) = Back::Hide;
    return step;
}

ResultStep viewResultsAgain(ResultNavigation& nav, const ResultPoints& points)
{
    ResultStep step = pointPage(nav, points, 1, false);
    // The shared pages show point 1 already unless another point followed it.
    if (step.screen == ResultScreen::Data && points.twoAndThreeAbsent())
        step.fillPoint = 0;
    nav.ResultCursor = CursorPoint::AP1;
    nav.ShowStatistics = false;
    nav.StatisticsAsked = false;
    return step;
}

bool asksStatistics(const ResultNavigation& nav)
{
    return !nav.StatisticsAsked;
}

void answerStatistics(ResultNavigation& nav, bool show)
{
    if (show)
        nav.ShowStatistics = true;
    nav.StatisticsAsked = true;
}

ResultStep moveFrom(ResultScreen from, GraphId graph, ResultMove move, ResultNavigation& nav,
                    const ResultPoints& points)
{
    const bool next = move == ResultMove::Next;
    switch (from) {
    case ResultScreen::Data:
        if (!next)
            return previousPoint(nav, points, false);
        return nav.ShowStatistics ? page(ResultScreen::Stats) : advancePoint(nav, points);
    case ResultScreen::Stats:
        return next ? advancePoint(nav, points) : page(ResultScreen::Data);
    case ResultScreen::NoData:
        return next ? noDataNext(nav, points) : previousPoint(nav, points, true);
    case ResultScreen::Graph:
        return graphMove(graph, move, nav, points);
    case ResultScreen::DataCollected:
        return next ? page(ResultScreen::RocksStopped) : graphPage(GraphId::Velocity, false);
    case ResultScreen::RocksStopped:
        return next ? page(ResultScreen::Last) : page(ResultScreen::DataCollected);
    case ResultScreen::Last:
        return next ? page(ResultScreen::Last) : page(ResultScreen::RocksStopped);
    case ResultScreen::Barrier:
        if (next)
            return nav.barrierShown < points.barriers ? barrierPage(nav, nav.barrierShown + 1)
                                                      : firstGraph(points);
        return nav.barrierShown > 1 ? barrierPage(nav, nav.barrierShown - 1)
                                    : lastPointPage(nav, points);
    case ResultScreen::None:
    case ResultScreen::SlopeView:
        break;
    }
    return page(from);
}

} // namespace vexa
