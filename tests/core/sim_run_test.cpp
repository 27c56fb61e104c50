// Whole runs: setup, the rock loop with its observer, completion and the failure path.
#include "sim/run_setup.h"
#include "sim/run_simulation.h"
#include "sim_fixtures.h"

#include <gtest/gtest.h>

#include <numeric>

namespace vexa::sim {
namespace {

using testing::CellRow;
using testing::makeProject;
using testing::RecordingObserver;
using testing::sameCollected;
using testing::ScriptedRandom;
using testing::sphere;

int totalStopped(const RunResults& r)
{
    return std::accumulate(r.stoppedCount.begin(), r.stoppedCount.end(), 0);
}

// A 45-degree cell ending at a step up of 30 ft: the rock reaches the step below
// its top and stops at X = 50.
TEST(Run, WallStopCountsAtTheCellEndAndAsStopped)
{
    const SlopeProject p =
        makeProject("U.S.", {{0, 100, 50, 50, 0.1, 0.9, 0.3}, {50, 80, 100, 30}}, "95", "95", "25");
    RunObserver none;
    ScriptedRandom random;
    RunResults r;
    const RunSummary sum = runSimulation(p, sphere(1, 1, 1, -1, 165, 2), none, random, r);
    ASSERT_EQ(sum.outcome, RunOutcome::Completed) << sum.failureDetail;
    EXPECT_EQ(r.cellEnd[1].count, 1);
    EXPECT_EQ(r.cellEnd[2].count, 0);
    EXPECT_EQ(r.stoppedCount[5], 1); // floor(50 / 10)
    EXPECT_EQ(totalStopped(r), 1);
}

TEST(Run, RockLeavingTheLastCellCountsOnlyAtItsEnd)
{
    const SlopeProject p =
        makeProject("U.S.", {{0, 100, 20, 80}, {20, 80, 40, 0, 0.1, 0.9, 0.3}}, "95", "95", "10");
    RunObserver none;
    ScriptedRandom random;
    RunResults r;
    const RunSummary sum = runSimulation(p, sphere(1, 1, 40, 0, 165, 2), none, random, r);
    ASSERT_EQ(sum.outcome, RunOutcome::Completed) << sum.failureDetail;
    EXPECT_EQ(r.cellEnd[2].count, 1);
    EXPECT_EQ(totalStopped(r), 0);
    EXPECT_GT(r.cellEnd[2].maxVelocity, 40);
}

SlopeProject talus()
{
    return makeProject("U.S.",
                       {{0, 200, 40, 150, 0.5, 0.85, 0.35},
                        {40, 150, 80, 110, 1, 0.8, 0.3},
                        {80, 110, 130, 90, 0.5, 0.75, 0.3},
                        {130, 90, 200, 85, 0.2, 0.8, 0.3}},
                       "190", "170", "60", "100", "150");
}

TEST(Run, FreshGeneratorRepeatsAndASecondRunContinuesTheSequence)
{
    const SlopeProject p = talus();
    const RunSettings s = sphere(200, 1, 1, -1, 165, 4);
    RunObserver none;
    Lcg24Random g1;
    Lcg24Random g2;
    RunResults first;
    RunResults again;
    const RunSummary a = runSimulation(p, s, none, g1, first);
    ASSERT_EQ(a.outcome, RunOutcome::Completed) << a.failureDetail;
    ASSERT_EQ(runSimulation(p, s, none, g2, again).outcome, RunOutcome::Completed);
    EXPECT_GT(first.tally[1].count, 0);
    EXPECT_TRUE(sameCollected(first, again));
    EXPECT_EQ(first.cellEndTable.grid.cells, again.cellEndTable.grid.cells);

    // The second run of the process goes on where the first left the generator.
    RunResults second;
    ASSERT_EQ(runSimulation(p, s, none, g1, second).outcome, RunOutcome::Completed);
    EXPECT_FALSE(sameCollected(first, second));
    Lcg24Random advanced;
    for (std::uint64_t i = 0; i < a.impacts; ++i)
        advanced.next();
    RunResults expected;
    ASSERT_EQ(runSimulation(p, s, none, advanced, expected).outcome, RunOutcome::Completed);
    EXPECT_TRUE(sameCollected(second, expected));
}

TEST(Run, KnownFailureInputsEndFailedWithNoResults)
{
    struct Case
    {
        const char* name;
        SlopeProject project;
        RunSettings settings;
        const char* detail;
    };
    RunSettings density0 = sphere(5, 1, 1, -1, 0, 2);
    std::vector<Case> cases = {
        {"endX equals beginX",
         makeProject("U.S.", {{0, 100, 50, 50}, {50, 50, 50, 40}}, "95", "95", "10"),
         sphere(5, 1, 1, -1, 165, 2), "start position: endX equals beginX"},
        {"first rock in no cell", makeProject("U.S.", {{10, 100, 100, 90}}, "120", "110", "50"),
         sphere(5, 1, 1, -1, 165), "cell gradient: endX equals beginX"},
        {"normal coefficient 0 struck",
         makeProject("U.S.", {{0, 100, 50, 50, 0.1, 0.8, 0}}, "95", "95", "10"),
         sphere(5, 1, 1, -1, 165), "impact: normal coefficient 0"},
        {"zero tangential rebound (massless rock)",
         makeProject("U.S.", {{0, 100, 50, 50}}, "95", "95", "10"), density0, "impact: inertia 0"},
        {"zero radius", makeProject("U.S.", {{0, 100, 50, 50}}, "95", "95", "10"),
         sphere(5, 0, 1, -1, 165), "roughness angle: radius 0"},
        {"energy squared beyond the double range",
         makeProject("U.S.", {{0, 100, 50, 50}}, "95", "95", "10"), sphere(5, 1, 1, -1, 1e300),
         "analysis point: sum not finite"},
        {"ending cell beyond the table", makeProject("U.S.", {{0, 100, 50, 50}}, "95", "95", "10"),
         sphere(5, 1, 1, -1, 165, 3), "ending cell outside the cell table"},
    };
    for (Case& c : cases) {
        RecordingObserver obs;
        ScriptedRandom random;
        RunResults r;
        const RunSummary sum = runSimulation(c.project, c.settings, obs, random, r);
        EXPECT_EQ(sum.outcome, RunOutcome::Failed) << c.name;
        EXPECT_EQ(sum.failureDetail, c.detail) << c.name;
        EXPECT_TRUE(r.cellEnd.empty() && r.stoppedCount.empty() && r.tally[1].count == 0 &&
                    r.cellEndTable.grid.rows == 0 && r.filePath.empty())
            << c.name;
        EXPECT_EQ(std::count(obs.log.begin(), obs.log.end(), "complete"), 0) << c.name;
    }
}

// Rock 1 (height 60) starts on the steep cell 2; rock 2 (height 95) lies on no steep
// cell and starts at X = 0, in no cell: it keeps the cell rock 1 ended in and moves
// along that cell's line.
TEST(Run, LaterRockInNoCellKeepsThePreviousRocksCell)
{
    const SlopeProject p =
        makeProject("U.S.", {{5, 100, 45, 90}, {45, 90, 95, 40}}, "95", "25", "70");
    RunResults r;
    const RunSetup run = setUpRun(p, sphere(2, 1, 1, -1, 165, 2), r);
    ASSERT_DOUBLE_EQ(run.startX[1], 75);
    ASSERT_DOUBLE_EQ(run.startX[2], 0);
    RunObserver none;
    ScriptedRandom random;
    const RunSummary sum = runSimulation(p, sphere(2, 1, 1, -1, 165, 2), none, random, r);
    ASSERT_EQ(sum.outcome, RunOutcome::Completed) << sum.failureDetail;
    EXPECT_EQ(totalStopped(r) + r.cellEnd[2].count, 2);
    EXPECT_EQ(r.cellEnd[1].count, 0);
}

TEST(Run, NoStepLimitIsMendedAtTenMillionEvaluations)
{
    // A very long, gentle, perfectly elastic cell: the rock gains as much as it loses
    // and hops along it for ever in ever shorter flights.
    const SlopeProject p =
        makeProject("U.S.", {{0, 450'100, 9'000'000, 100, 0, 1, 1}}, "450100.5", "450100.5", "50");
    RunObserver none;
    ScriptedRandom random;
    RunResults r;
    const RunSummary sum = runSimulation(p, sphere(1, 1, 10, 0, 165), none, random, r);
    EXPECT_EQ(sum.outcome, RunOutcome::Failed);
    EXPECT_EQ(sum.failureDetail, "rock needs more than 10 million evaluations");
}

TEST(Run, ObserverSeesTheLoopInOrderAndEscIsAnsweredAtTheFifthRock)
{
    const SlopeProject p = talus();
    for (const bool yes : {false, true}) {
        RecordingObserver obs;
        obs.escAtRock = 3;
        obs.answerYes = yes;
        ScriptedRandom random;
        RunResults r;
        const RunSummary sum = runSimulation(p, sphere(12, 1, 1, -1, 165, 4), obs, random, r);
        ASSERT_EQ(obs.log.front(), "start");
        const std::vector<std::string> head(obs.log.begin(), obs.log.begin() + 11);
        const std::vector<std::string> expected = {"start",    "rock 1/12", "finished", "rock 2/12",
                                                   "finished", "rock 3/12", "finished", "rock 4/12",
                                                   "finished", "events",    "confirm"};
        EXPECT_EQ(head, expected);
        if (yes) {
            EXPECT_EQ(sum.outcome, RunOutcome::EndedByUser);
            EXPECT_EQ(obs.log.size(), 11u);
            EXPECT_TRUE(r.cellEnd.empty());
        } else {
            EXPECT_EQ(sum.outcome, RunOutcome::Completed);
            EXPECT_EQ(obs.log[11], "rock 5/12");
            EXPECT_EQ(obs.log.back(), "complete");
            EXPECT_EQ(std::count(obs.log.begin(), obs.log.end(), "events"), 2);
        }
    }
}

TEST(Run, FileClosedDuringEventsStopsAtOnce)
{
    RecordingObserver obs;
    obs.closeAtRock = 2;
    ScriptedRandom random;
    RunResults r;
    const RunSummary sum = runSimulation(talus(), sphere(12, 1, 1, -1, 165, 4), obs, random, r);
    EXPECT_EQ(sum.outcome, RunOutcome::FileClosed);
    EXPECT_EQ(obs.log.back(), "events");
    EXPECT_EQ(std::count(obs.log.begin(), obs.log.end(), "finished"), 4);
}

TEST(Run, NullObserverGivesTheSameResultsAsADrawingOne)
{
    const SlopeProject p = talus();
    const RunSettings s = sphere(50, 1, 1, -1, 165, 4);
    RunObserver none;
    RecordingObserver drawing;
    drawing.draw = true;
    Lcg24Random g1;
    Lcg24Random g2;
    RunResults a;
    RunResults b;
    ASSERT_EQ(runSimulation(p, s, none, g1, a).outcome, RunOutcome::Completed);
    ASSERT_EQ(runSimulation(p, s, drawing, g2, b).outcome, RunOutcome::Completed);
    EXPECT_TRUE(sameCollected(a, b));
    ASSERT_FALSE(drawing.points.empty());
    EXPECT_EQ(drawing.caption, "C:\\SLOPES\\TEST.DAT  -  Spherical Rock:  1-ft dia., 86-lb");
    EXPECT_EQ(drawing.firstCell, 1);
    EXPECT_EQ(drawing.lastCell, 4);
}

// The motion draws from the usual generator without its virtual call; any other
// source goes through next(). Both paths must give the same run, bit for bit.
TEST(Run, GeneratorBehindAnotherSourceGivesTheSameRun)
{
    struct Forwarding : RandomSource
    {
        Lcg24Random inner;
        float next() override { return inner.next(); }
    };
    const SlopeProject p = talus();
    const RunSettings s = sphere(200, 1, 1, -1, 165, 4);
    RunObserver none;
    Lcg24Random direct;
    Forwarding wrapped;
    RunResults a;
    RunResults b;
    const RunSummary ra = runSimulation(p, s, none, direct, a);
    const RunSummary rb = runSimulation(p, s, none, wrapped, b);
    ASSERT_EQ(ra.outcome, RunOutcome::Completed) << ra.failureDetail;
    ASSERT_EQ(rb.outcome, RunOutcome::Completed) << rb.failureDetail;
    EXPECT_GT(ra.impacts, 0u);
    EXPECT_EQ(ra.evaluations, rb.evaluations);
    EXPECT_EQ(ra.impacts, rb.impacts);
    EXPECT_TRUE(sameCollected(a, b));
    EXPECT_EQ(direct.state(), wrapped.inner.state());
}


TEST(Setup, StartingPositionsAndGroundOfThePoints)
{
    // Cell 1 steep (gradient 1), cell 2 gentle.
    const SlopeProject p =
        makeProject("U.S.", {{0, 100, 50, 50}, {50, 50, 150, 40}}, "90", "70", "50", "150", "0");
    RunResults r;
    RunSettings s = sphere(2, 1, 1, -1, 165, 2);
    const RunSetup run = setUpRun(p, s, r);
    // StartHeightStep 10: rock 1 at 80, rock 2 at 90 (the top), each plus the radius.
    EXPECT_DOUBLE_EQ(run.startY[1], 80.5);
    EXPECT_DOUBLE_EQ(run.startY[2], 90.5);
    EXPECT_DOUBLE_EQ(run.startX[1], 20);
    EXPECT_DOUBLE_EQ(run.startX[2], 10);
    // At a cell boundary the cell that begins there; at the last endX its endY.
    EXPECT_DOUBLE_EQ(r.tally[1].groundY, 50);
    EXPECT_DOUBLE_EQ(r.tally[2].groundY, 40);
    EXPECT_FALSE(r.analysisPointDefined[3]);
    EXPECT_EQ(r.tally[3].minVelocity, 1000);
    EXPECT_EQ(r.stoppedIntervalCount, 16);
    EXPECT_EQ(r.stoppedCount.size(), 18u);
    EXPECT_DOUBLE_EQ(r.slopeBinScale, 60.0 / 150);

    // beginY is held in single precision: the ground under a point at a cell's begin
    // is the float value.
    const SlopeProject single =
        makeProject("U.S.", {{0, 100.1, 50, 50}, {50, 50, 150, 40}}, "90", "70", "0");
    setUpRun(single, s, r);
    EXPECT_EQ(r.tally[1].groundY, static_cast<double>(100.1f));
    EXPECT_NE(r.tally[1].groundY, 100.1);

    // A zone above cell 1 puts every rock at its beginX; no steep cell gives X = 0.
    const SlopeProject high = makeProject("U.S.", {{5, 100, 50, 50}}, "120", "110", "20");
    EXPECT_DOUBLE_EQ(setUpRun(high, s, r).startX[1], 5);
    const SlopeProject gentle = makeProject("U.S.", {{5, 100, 500, 90}}, "95", "95", "20");
    EXPECT_DOUBLE_EQ(setUpRun(gentle, s, r).startX[2], 0);
}

} // namespace
} // namespace vexa::sim
