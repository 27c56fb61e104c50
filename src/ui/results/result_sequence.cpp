// Next and Back through the result pages, point by point and then page by page.
#include "ui/results/result_sequence.h"

#include <cstddef>

namespace vexa {

namespace {

using Back = ResultStep::Back;

ResultStep page(ResultPageKind screen, int fillPoint = 0)
{
    ResultStep step;
    step.screen = screen;
    step.fillPoint = fillPoint;
    return step;
}

ResultStep graphPage(GraphId id, bool build)
{
    ResultStep step = page(ResultPageKind::Graph);
    step.graph = id;
    step.buildGraph = build;
    return step;
}

CursorPoint effectiveCursor(const ResultNavigation& nav, const ResultPoints& p)
{
    return p.twoAndThreeAbsent() ? CursorPoint::Last : nav.resultCursor;
}

// The page of point k: its no-data page, or its filled data (or statistics) page.
ResultStep pointPage(const ResultNavigation& nav, const ResultPoints& p, int point,
                     bool statisticsWhenAsked)
{
    if (!p.rocks[static_cast<std::size_t>(point)])
        return page(ResultPageKind::NoPointData, point);
    const bool stats = statisticsWhenAsked && nav.showStatistics;
    return page(stats ? ResultPageKind::Statistics : ResultPageKind::PointData, point);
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
    return page(ResultPageKind::Barrier, barrier);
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
        nav.resultCursor = CursorPoint::Last;
        return pointPage(nav, p, 3, statisticsWhenAsked);
    case CursorPoint::AP1:
        nav.resultCursor = p.present[3] ? CursorPoint::AP2 : CursorPoint::Last;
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
    if (nav.resultCursor == CursorPoint::AP1 || p.twoAndThreeAbsent()) {
        if (!fromNoData) {
            nav.showStatistics = false;
            nav.statisticsAsked = false;
        }
        nav.resultCursor = CursorPoint::AP1;
        step = page(ResultPageKind::SlopeView);
    } else {
        int previous = 1;
        if (cursor == CursorPoint::AP2 || (cursor == CursorPoint::Last && !p.present[3])) {
            nav.resultCursor = CursorPoint::AP1;
        } else {
            previous = 2;
            nav.resultCursor = CursorPoint::AP2;
        }
        step = pointPage(nav, p, previous, true);
        // A results file has no slope view to go back to: the page that will show
        // point 1 offers no Back.
        if (nav.resultsFromFile && previous == 1) {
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
        return page(ResultPageKind::NoPointData);
    return page(nav.showStatistics ? ResultPageKind::Statistics : ResultPageKind::PointData);
}

ResultStep graphMove(GraphId from, ResultMove move, ResultNavigation& nav, const ResultPoints& p)
{
    if (move == ResultMove::Next) {
        const GraphTarget to = nextGraphPage(from, p.rocks);
        if (to.step == GraphStep::CellEndTable)
            return page(ResultPageKind::CellEnd);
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
    nav.resultsFromFile = false;
    nav.resultCursor = CursorPoint::AP1;
    return pointPage(nav, points, 1, false);
}

ResultStep enterFromFile(ResultNavigation& nav, const ResultPoints& points)
{
    nav = ResultNavigation{};
    nav.resultsFromFile = true;
    ResultStep step = pointPage(nav, points, 1, false);
    (step.screen == ResultPageKind::NoPointData ? step.noDataBack : step.dataBack) = Back::Hide;
    return step;
}

ResultStep viewResultsAgain(ResultNavigation& nav, const ResultPoints& points)
{
    ResultStep step = pointPage(nav, points, 1, false);
    // The shared pages show point 1 already unless another point followed it.
    if (step.screen == ResultPageKind::PointData && points.twoAndThreeAbsent())
        step.fillPoint = 0;
    nav.resultCursor = CursorPoint::AP1;
    nav.showStatistics = false;
    nav.statisticsAsked = false;
    return step;
}

bool asksStatistics(const ResultNavigation& nav)
{
    return !nav.statisticsAsked;
}

void answerStatistics(ResultNavigation& nav, bool show)
{
    if (show)
        nav.showStatistics = true;
    nav.statisticsAsked = true;
}

ResultStep moveFrom(ResultPageKind from, GraphId graph, ResultMove move, ResultNavigation& nav,
                    const ResultPoints& points)
{
    const bool next = move == ResultMove::Next;
    switch (from) {
    case ResultPageKind::PointData:
        if (!next)
            return previousPoint(nav, points, false);
        return nav.showStatistics ? page(ResultPageKind::Statistics) : advancePoint(nav, points);
    case ResultPageKind::Statistics:
        return next ? advancePoint(nav, points) : page(ResultPageKind::PointData);
    case ResultPageKind::NoPointData:
        return next ? noDataNext(nav, points) : previousPoint(nav, points, true);
    case ResultPageKind::Graph:
        return graphMove(graph, move, nav, points);
    case ResultPageKind::CellEnd:
        return next ? page(ResultPageKind::RocksStopped) : graphPage(GraphId::Velocity, false);
    case ResultPageKind::RocksStopped:
        return next ? page(ResultPageKind::FinalOptions) : page(ResultPageKind::CellEnd);
    case ResultPageKind::FinalOptions:
        return next ? page(ResultPageKind::FinalOptions) : page(ResultPageKind::RocksStopped);
    case ResultPageKind::Barrier:
        if (next)
            return nav.barrierShown < points.barriers ? barrierPage(nav, nav.barrierShown + 1)
                                                      : firstGraph(points);
        return nav.barrierShown > 1 ? barrierPage(nav, nav.barrierShown - 1)
                                    : lastPointPage(nav, points);
    case ResultPageKind::None:
    case ResultPageKind::SlopeView:
        break;
    }
    return page(from);
}

} // namespace vexa
