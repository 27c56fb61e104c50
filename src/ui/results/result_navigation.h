// Where the user is in the result pages: the navigation state of the open file.
#pragma once

namespace vexa {

// Which analysis point the analysis point pages show. AP2: point 2 with point 3 to
// follow. Last: the last present point; its Next leads to the graphs.
enum class CursorPoint { AP1, AP2, Last };

struct ResultNavigation
{
    CursorPoint resultCursor = CursorPoint::AP1;
    bool showStatistics = false;
    bool statisticsAsked = false;
    bool resultsFromFile = false;
    // The barrier page shown last, from 1 (0: none yet).
    int barrierShown = 0;
};

// Every page the result sequence can lead to.
enum class ResultPageKind {
    None,
    SlopeView,
    PointData,
    Statistics,
    NoPointData,
    Graph,
    CellEnd,
    RocksStopped,
    FinalOptions,
    Barrier, // a design's barrier, one page each, after the points' pages
};

} // namespace vexa
