// The result sequence on its own, without pages: walks of Next and Back through the
// point pages, the graphs, the tables and the final options, as tables of the page
// reached after each press.
#include "ui/results/result_sequence.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace vexa;

namespace {

// Tally counts of points 1..3: -1 absent, 0 passed by no rock.
ResultPoints pointsOf(int one, int two, int three)
{
    const std::array<int, 4> counts{0, one, two, three};
    ResultPoints p;
    for (std::size_t k = 1; k <= 3; ++k) {
        p.present[k] = k == 1 || counts[k] != -1;
        p.rocks[k] = p.present[k] && counts[k] != 0;
    }
    return p;
}

std::string graphName(GraphId id)
{
    static const std::array<const char*, kGraphPageCount> names{
        "bounce1",   "bounce2",   "bounce3", "velocity1",
        "velocity2", "velocity3", "heights", "velocities"};
    return names[static_cast<std::size_t>(id)];
}

// What a user would see: the page shown, the point each point page was last filled
// for, and which Back buttons are offered.
struct Walker
{
    ResultPoints points;
    ResultNavigation nav;
    ResultPageKind screen = ResultPageKind::None;
    GraphId graph = GraphId::BounceHeight;
    int dataPoint = 0;
    int noDataPoint = 0;
    int barrier = 0;
    bool dataBack = true;
    bool noDataBack = true;
    ResultStep last;

    void apply(const ResultStep& step)
    {
        last = step;
        auto change = [](bool& shown, ResultStep::Back b) {
            if (b != ResultStep::Back::Unchanged)
                shown = b == ResultStep::Back::Show;
        };
        change(dataBack, step.dataBack);
        change(noDataBack, step.noDataBack);
        if (step.fillPoint != 0)
            (step.screen == ResultPageKind::NoPointData    ? noDataPoint
             : step.screen == ResultPageKind::Barrier ? barrier
                                                    : dataPoint) = step.fillPoint;
        screen = step.screen;
        graph = step.graph;
    }

    std::string where() const
    {
        switch (screen) {
        case ResultPageKind::PointData:
            return "data" + std::to_string(dataPoint);
        case ResultPageKind::Statistics:
            return "stats" + std::to_string(dataPoint);
        case ResultPageKind::NoPointData:
            return "nodata" + std::to_string(noDataPoint);
        case ResultPageKind::Graph:
            return graphName(graph);
        case ResultPageKind::CellEnd:
            return "cells";
        case ResultPageKind::RocksStopped:
            return "stopped";
        case ResultPageKind::FinalOptions:
            return "last";
        case ResultPageKind::Barrier:
            return "barrier" + std::to_string(barrier);
        case ResultPageKind::SlopeView:
            return "slope";
        case ResultPageKind::None:
            break;
        }
        return "none";
    }

    bool backOffered() const
    {
        if (screen == ResultPageKind::PointData)
            return dataBack;
        if (screen == ResultPageKind::NoPointData)
            return noDataBack;
        return true;
    }
};

// N: Next; Y / n: Next answering Yes / No to the statistics question; B: Back;
// A: "View Results Again"; R: View Results on the slope view again.
struct Press
{
    char action;
    const char* expected;
};

struct Walk
{
    const char* name;
    std::array<int, 3> counts;
    bool fromFile;
    const char* first;
    std::vector<Press> presses;
    int barriers = 0; // a design's barriers
};

void run(const Walk& w)
{
    SCOPED_TRACE(w.name);
    Walker s;
    s.points = pointsOf(w.counts[0], w.counts[1], w.counts[2]);
    s.points.barriers = w.barriers;
    // A page made for a results file offers no Back on the data page.
    if (w.fromFile)
        s.dataBack = false;
    s.apply(w.fromFile ? enterFromFile(s.nav, s.points) : enterAfterRun(s.nav, s.points));
    ASSERT_EQ(s.where(), w.first);
    int i = 0;
    for (const Press& p : w.presses) {
        SCOPED_TRACE("press " + std::to_string(i) + " '" + p.action + "' from " + s.where());
        const bool next = p.action != 'B';
        if (p.action == 'A') {
            ASSERT_EQ(s.screen, ResultPageKind::FinalOptions);
            s.apply(viewResultsAgain(s.nav, s.points));
        } else if (p.action == 'R') {
            ASSERT_EQ(s.screen, ResultPageKind::SlopeView);
            s.apply(enterAfterRun(s.nav, s.points));
        } else {
            if (!next) {
                ASSERT_TRUE(s.backOffered()) << "Back is hidden";
            }
            const bool question = s.screen == ResultPageKind::PointData && next && asksStatistics(s.nav);
            const bool answered = p.action == 'Y' || p.action == 'n';
            ASSERT_EQ(question, answered) << "the statistics question, asked or answered";
            if (question)
                answerStatistics(s.nav, p.action == 'Y');
            s.apply(moveFrom(s.screen, s.graph, next ? ResultMove::Next : ResultMove::Back, s.nav,
                             s.points));
        }
        ASSERT_EQ(s.where(), p.expected);
        ++i;
    }
}

const std::vector<Walk> walks{
    {"two barriers between the last point and the graphs, both ways",
     {20, 8, -1},
     false,
     "data1",
     {{'n', "data2"},
      {'N', "barrier1"},
      {'N', "barrier2"},
      {'N', "bounce1"},
      {'B', "barrier2"},
      {'B', "barrier1"},
      {'B', "data2"},
      {'N', "barrier1"},
      {'N', "barrier2"},
      {'N', "bounce1"}},
     2},
    {"a barrier after a last point passed by none, with statistics",
     {20, 0, -1},
     false,
     "data1",
     {{'Y', "stats1"},
      {'N', "nodata2"},
      {'N', "barrier1"},
      {'B', "nodata2"},
      {'N', "barrier1"},
      {'N', "bounce1"},
      {'B', "barrier1"}},
     1},
    {"one point, statistics declined, to the final options and back",
     {20, -1, -1},
     false,
     "data1",
     {{'n', "bounce1"},
      {'N', "velocity1"},
      {'N', "heights"},
      {'N', "velocities"},
      {'N', "cells"},
      {'N', "stopped"},
      {'N', "last"},
      {'B', "stopped"},
      {'B', "cells"},
      {'B', "velocities"},
      {'B', "heights"},
      {'B', "velocity1"},
      {'B', "bounce1"},
      {'B', "data1"},
      {'B', "slope"},
      {'R', "data1"},
      {'n', "bounce1"}}},
    {"three points with statistics the whole way and back",
     {20, 8, 12},
     false,
     "data1",
     {{'Y', "stats1"},     {'N', "data2"},     {'N', "stats2"},     {'N', "data3"},
      {'N', "stats3"},     {'N', "bounce1"},   {'N', "bounce2"},    {'N', "bounce3"},
      {'N', "velocity1"},  {'N', "velocity2"}, {'N', "velocity3"},  {'N', "heights"},
      {'N', "velocities"}, {'N', "cells"},     {'N', "stopped"},    {'N', "last"},
      {'B', "stopped"},    {'B', "cells"},     {'B', "velocities"}, {'B', "heights"},
      {'B', "velocity3"},  {'B', "velocity2"}, {'B', "velocity1"},  {'B', "bounce3"},
      {'B', "bounce2"},    {'B', "bounce1"},   {'B', "stats3"},     {'B', "data3"},
      {'B', "stats2"},     {'B', "data2"},     {'B', "stats1"},     {'B', "data1"},
      {'B', "slope"}}},
    {"point two passed by none, statistics shown",
     {20, 0, 12},
     false,
     "data1",
     {{'Y', "stats1"},    {'N', "nodata2"}, {'N', "stats3"},    {'B', "data3"},
      {'N', "stats3"},    {'N', "bounce1"}, {'N', "bounce3"},   {'N', "velocity1"},
      {'N', "velocity3"}, {'N', "heights"}, {'B', "velocity3"}, {'B', "velocity1"},
      {'B', "bounce3"},   {'B', "bounce1"}, {'B', "stats3"},    {'B', "data3"},
      {'B', "nodata2"},   {'B', "stats1"},  {'B', "data1"},     {'B', "slope"}}},
    {"point one passed by none: the question waits for point two",
     {0, 15, -1},
     false,
     "nodata1",
     {{'N', "data2"},
      {'B', "nodata1"},
      {'N', "data2"},
      {'n', "bounce2"},
      {'N', "velocity2"},
      {'N', "heights"},
      {'B', "velocity2"},
      {'B', "bounce2"},
      {'B', "data2"},
      {'B', "nodata1"},
      {'B', "slope"}}},
    {"no point passed: only the along-slope graphs",
     {0, 0, 0},
     false,
     "nodata1",
     {{'N', "nodata2"},
      {'N', "nodata3"},
      {'N', "heights"},
      {'N', "velocities"},
      {'B', "heights"},
      {'B', "nodata3"},
      {'B', "nodata2"},
      {'B', "nodata1"},
      {'B', "slope"}}},
    {"one point passed by none: Back from the bounce height graph",
     {0, -1, -1},
     false,
     "nodata1",
     {{'N', "heights"}, {'B', "nodata1"}, {'B', "slope"}}},
    {"graphs Back to the last point's page as the user left it",
     {20, 8, -1},
     false,
     "data1",
     {{'Y', "stats1"},
      {'N', "data2"},
      {'N', "stats2"},
      {'N', "bounce1"},
      {'B', "stats2"},
      {'B', "data2"},
      {'B', "stats1"}}},
    {"view results again from the final options: point 1 refilled, question again",
     {20, 8, -1},
     false,
     "data1",
     {{'n', "data2"},
      {'N', "bounce1"},
      {'N', "bounce2"},
      {'N', "velocity1"},
      {'N', "velocity2"},
      {'N', "heights"},
      {'N', "velocities"},
      {'N', "cells"},
      {'N', "stopped"},
      {'N', "last"},
      {'A', "data1"},
      {'Y', "stats1"}}},
    {"view results again with point 1 passed by none",
     {0, 8, -1},
     false,
     "nodata1",
     {{'N', "data2"},
      {'n', "bounce2"},
      {'N', "velocity2"},
      {'N', "heights"},
      {'N', "velocities"},
      {'N', "cells"},
      {'N', "stopped"},
      {'N', "last"},
      {'A', "nodata1"}}},
    {"results file: Back stops at point 1",
     {20, 8, 12},
     true,
     "data1",
     {{'n', "data2"},
      {'N', "data3"},
      {'B', "data2"},
      {'B', "data1"},
      {'N', "data2"},
      {'B', "data1"}}},
    {"results file with point 1 passed by none: the graphs lead back to point 2",
     {0, 8, -1},
     true,
     "nodata1",
     {{'N', "data2"}, {'n', "bounce2"}, {'B', "data2"}, {'N', "bounce2"}}},
};

} // namespace

TEST(ResultSequence, WalksReachTheExpectedPages)
{
    for (const Walk& w : walks)
        run(w);
}

// A results file has no slope view behind point 1, so its page offers no Back; the
// data page made for a file hides its Back until Next leaves a data page.
TEST(ResultSequence, ResultsFilePagesOfferNoBackToTheSlopeView)
{
    struct Case
    {
        std::array<int, 3> counts;
        std::vector<char> presses;
        const char* page;
    };
    const std::vector<Case> cases{
        {{20, 8, -1}, {}, "data1"},   {{20, 8, -1}, {'n', 'B'}, "data1"},
        {{0, 8, -1}, {}, "nodata1"},  {{0, 8, 12}, {'N', 'n', 'B', 'B'}, "nodata1"},
        {{0, 8, -1}, {'N'}, "data2"},
    };
    for (const Case& c : cases) {
        Walker s;
        s.points = pointsOf(c.counts[0], c.counts[1], c.counts[2]);
        s.dataBack = false;
        s.apply(enterFromFile(s.nav, s.points));
        for (char a : c.presses) {
            if (a == 'n')
                answerStatistics(s.nav, false);
            s.apply(moveFrom(s.screen, s.graph, a == 'B' ? ResultMove::Back : ResultMove::Next,
                             s.nav, s.points));
        }
        EXPECT_EQ(s.where(), c.page);
        EXPECT_FALSE(s.backOffered()) << s.where();
    }
}

TEST(ResultSequence, AfterARunPointOneOffersBackToTheSlopeView)
{
    Walker s;
    s.points = pointsOf(20, 8, -1);
    s.apply(enterAfterRun(s.nav, s.points));
    answerStatistics(s.nav, false);
    s.apply(moveFrom(s.screen, s.graph, ResultMove::Next, s.nav, s.points));
    s.apply(moveFrom(s.screen, s.graph, ResultMove::Back, s.nav, s.points));
    EXPECT_EQ(s.where(), "data1");
    EXPECT_TRUE(s.backOffered());
    EXPECT_TRUE(s.last.showRunTotals);
}

// Only Next from point 2's no-data page to point 3 with rocks titles the statistics
// page in full.
TEST(ResultSequence, StatisticsTitledInFullOnlyFromNoDataTwoToPointThree)
{
    struct Case
    {
        std::array<int, 3> counts;
        bool titled;
    };
    for (const Case& c :
         {Case{{20, 0, 12}, true}, Case{{20, 0, 0}, false}, Case{{20, 0, -1}, false}}) {
        Walker s;
        s.points = pointsOf(c.counts[0], c.counts[1], c.counts[2]);
        s.apply(enterAfterRun(s.nav, s.points));
        answerStatistics(s.nav, true);
        s.apply(moveFrom(s.screen, s.graph, ResultMove::Next, s.nav, s.points)); // stats1
        s.apply(moveFrom(s.screen, s.graph, ResultMove::Next, s.nav, s.points)); // nodata2
        ASSERT_EQ(s.where(), "nodata2");
        s.apply(moveFrom(s.screen, s.graph, ResultMove::Next, s.nav, s.points));
        EXPECT_EQ(s.last.titleStatisticsInFull, c.titled) << s.where();
    }
}

// A distribution of a later point is built when Next reaches it, never by Back.
TEST(ResultSequence, GraphsAreBuiltOnlyWhenNextReachesThem)
{
    Walker s;
    s.points = pointsOf(20, 8, 12);
    s.apply(enterAfterRun(s.nav, s.points));
    answerStatistics(s.nav, false);
    int builtByNext = 0;
    while (s.screen != ResultPageKind::CellEnd) {
        s.apply(moveFrom(s.screen, s.graph, ResultMove::Next, s.nav, s.points));
        if (s.screen == ResultPageKind::Graph) {
            EXPECT_TRUE(s.last.buildGraph) << s.where();
            ++builtByNext;
        }
    }
    EXPECT_EQ(builtByNext, kGraphPageCount);
    while (s.screen != ResultPageKind::PointData) {
        s.apply(moveFrom(s.screen, s.graph, ResultMove::Back, s.nav, s.points));
        if (s.screen == ResultPageKind::Graph) {
            EXPECT_FALSE(s.last.buildGraph) << s.where();
        }
    }
    EXPECT_EQ(s.where(), "data3");
}
