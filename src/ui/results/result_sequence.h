// The order of the result pages, without their widgets: from the first point page
// through the graphs and the two tables to the final options, where each Next and
// Back leads and what the page reached must be given before it shows.
#pragma once

#include "ui/pages/graph_id.h"
#include "ui/results/graphs/graph_sequence.h"
#include "ui/results/result_navigation.h"

#include <array>

namespace vexa {

// What the open results hold at each analysis point; [0] unused, point 1 always present.
struct ResultPoints
{
    std::array<bool, 4> present{false, true, false, false};
    PointsWithRocks rocks{};
    // A design's barriers, whose pages follow the last point's.
    int barriers = 0;

    bool twoAndThreeAbsent() const { return !present[2] && !present[3]; }
    int lastPresent() const { return present[3] ? 3 : present[2] ? 2 : 1; }
};

// One step of the sequence: the page to show and what the presenter does first.
struct ResultStep
{
    ResultPageKind screen = ResultPageKind::None;
    // The point the point pages are filled for before showing (the no-data page when
    // screen is NoPointData, the data and statistics pages otherwise); 0 shows them as
    // they stand. For the barrier page: the barrier it is filled for, from 1.
    int fillPoint = 0;
    GraphId graph = GraphId::BounceHeight;
    // A distribution of point 2 or 3 after a run is built when Next reaches it.
    bool buildGraph = false;
    // Back buttons shown (true) or hidden (false) by this step; unchanged otherwise.
    enum class Back { Unchanged, Show, Hide };
    Back dataBack = Back::Unchanged;
    Back noDataBack = Back::Unchanged;
    // The statistics page of point 3 gets its full caption.
    bool titleStatisticsInFull = false;
    // The slope view's counter lines go back to the end of the run.
    bool showRunTotals = false;

    friend bool operator==(const ResultStep&, const ResultStep&) = default;
};

enum class ResultMove { Next, Back };

// The entries: after a run, from a results file, and "View Results Again".
ResultStep enterAfterRun(ResultNavigation& nav, const ResultPoints& points);
ResultStep enterFromFile(ResultNavigation& nav, const ResultPoints& points);
ResultStep viewResultsAgain(ResultNavigation& nav, const ResultPoints& points);

// The data page's Next asks once whether to show the statistics pages.
bool asksStatistics(const ResultNavigation& nav);
void answerStatistics(ResultNavigation& nav, bool show);

// Next or Back from the page shown (graph names the graph page when from is Graph).
ResultStep moveFrom(ResultPageKind from, GraphId graph, ResultMove move, ResultNavigation& nav,
                    const ResultPoints& points);

} // namespace vexa
