// The engine on hostile slopes and rocks, looked at as the screens look at it: the path
// points the slope view draws, and after a completed run every text and chart value the
// result and graph pages show. None of them may be a NaN or an infinity.
#include "showable_texts.h"
#include "analysis/distributions.h"
#include "analysis/statistics_texts.h"
#include "sim/run_simulation.h"
#include "sim_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vexa::testing {
namespace {

struct EngineCase
{
    const char* name;
    SlopeProject project;
    RunSettings settings;
};

void PrintTo(const EngineCase& c, std::ostream* os)
{
    *os << c.name;
}

RunSettings shaped(RunSettings s, const char* shape, double length, double thickness)
{
    s.shape = shape;
    s.length = length;
    s.thickness = thickness;
    return s;
}

std::vector<EngineCase> engineCases()
{
    const auto road = [] {
        return makeProject("U.S.",
                           {{0, 120, 50, 90, 0.5, 0.9, 0.8}, {50, 90, 120, 10, 0.3, 0.85, 0.75}},
                           "110", "100", "25", "60", "110");
    };
    return {
        {"OrdinaryRocks", road(), sphere(30, 1, 1, -1, 165, 2)},
        {"HeavyRock", road(), sphere(30, 1, 1, -1, 1e160, 2)},
        {"HeavyThinDisc", road(), shaped(sphere(30, 1, 1, -1, 165, 2), "Discoidal", 0, 1e300)},
        {"LongCylinder", road(), shaped(sphere(30, 1, 1, -1, 165, 2), "Cylindrical", 1e300, 0)},
        {"TinyRock", road(), sphere(30, 1e-150, 1, -1, 1e-150, 2)},
        {"FastThrow", road(), sphere(30, 1, 1e150, -1e150, 165, 2)},
        {"StillStart", road(), sphere(30, 1, 1e-300, 0, 165, 2)},
        {"LosslessValley",
         makeProject("U.S.", {{0, 100, 50, 0, 0, 1, 1}, {50, 0, 100, 100, 0, 1, 1}}, "110", "100",
                     "50"),
         sphere(2, 1, 1, -1, 165, 2)},
        {"HugeSlope",
         makeProject("Metric", {{0, 1e300, 1e300, 5e299, 0.5, 0.9, 0.3}}, "1e300", "1e300", "1"),
         sphere(10, 1, 0.3, -0.3, 2646, 1)},
        {"TinySlope",
         makeProject("Metric", {{0, 1e-299, 1e-300, 0, 0.5, 0.9, 0.3}}, "1e-299", "1e-299",
                     "1e-300"),
         sphere(10, 1, 0.3, -0.3, 2646, 1)},
        {"ZeroLengthCell",
         makeProject("U.S.", {{0, 120, 50, 90}, {50, 90, 50, 90}, {50, 90, 120, 10}}, "110", "100",
                     "25"),
         sphere(10, 1, 1, -1, 165, 3)},
        {"RoughWall",
         makeProject("U.S.", {{0, 120, 50, 90, 1e300, 0.9, 0.8}, {50, 90, 120, 10, 1e300, 0, 0}},
                     "110", "100", "25"),
         sphere(10, 1, 1, -1, 165, 2)},
    };
}

using testing::isShowable;

// Everything the result, statistics and graph pages and the two tables show.
void expectShowablePages(RunResults& results)
{
    for (int k = 1; k <= 3; ++k) {
        if (!results.hasData(k))
            continue;
        SCOPED_TRACE("analysis point " + std::to_string(k));
        // The graph pages build the distributions of points 2 and 3 when they reach them.
        if (k > 1) {
            analysis::buildBounceDistribution(results, k);
            analysis::buildVelocityDistribution(results, k);
        }
        testing::expectShowablePointTexts(results, k);
        for (const ChartData* chart : {&results.bounceChart[k], &results.velocityChart[k]})
            for (const ChartPoint& point : chart->points)
                EXPECT_TRUE(std::isfinite(point.value) && isShowable(point.label)) << point.label;
    }
    for (const ChartData* chart : {&results.bounceHeightGraph, &results.velocityGraph})
        for (const ChartPoint& point : chart->points)
            EXPECT_TRUE(std::isfinite(point.value) && isShowable(point.label)) << point.label;
    for (const TextGrid* grid : {&results.cellEndTable.grid, &results.rocksStoppedTable.grid})
        for (const std::string& cell : grid->cells)
            EXPECT_TRUE(isShowable(cell)) << cell;
}

class HostileEngine : public ::testing::TestWithParam<EngineCase>
{
};

TEST_P(HostileEngine, DrawsAndShowsOnlyFiniteNumbers)
{
    const EngineCase& c = GetParam();
    RecordingObserver observer;
    observer.draw = true;
    sim::Lcg24Random random;
    RunResults results;
    const sim::RunSummary summary =
        sim::runSimulation(c.project, c.settings, observer, random, results);
    SCOPED_TRACE(summary.failureDetail);

    size_t badPoints = 0;
    for (const RecordingObserver::Point& p : observer.points)
        badPoints += !(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_EQ(badPoints, 0u) << "of " << observer.points.size() << " path points";

    ASSERT_TRUE(summary.outcome == sim::RunOutcome::Completed ||
                summary.outcome == sim::RunOutcome::Failed);
    if (summary.outcome == sim::RunOutcome::Failed) {
        // Nothing of a failed run survives to be shown.
        EXPECT_EQ(results.numberOfRocks, 0);
        EXPECT_EQ(results.tally[1].count, 0);
        return;
    }
    expectShowablePages(results);
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileEngine, ::testing::ValuesIn(engineCases()),
                         [](const ::testing::TestParamInfo<EngineCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace vexa::testing
