// The impact response, flights and the recording steps of one rock.
#include "sim/checked_math.h"
#include "sim/impact.h"
#include "sim/random_source.h"
#include "sim/recorder.h"
#include "sim/rock_motion.h"
#include "sim/run_simulation.h"
#include "sim_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vexa::sim {
namespace {

using testing::makeProject;
using testing::RecordingObserver;
using testing::ScriptedRandom;
using testing::sphere;

ImpactInput workedImpact()
{
    ImpactInput in;
    in.vx = 10;
    in.vy = -20;
    in.angularVelocity = 20;
    in.theta = std::atan(1.0);            // cell (0, 100) to (50, 50)
    in.phi = std::atan(0.25 / 0.5) * 0.5; // roughness 0.25 ft, radius 0.5, u = 0.5
    in.normalCoefficient = 0.3;
    in.tangentialCoefficient = 0.8;
    return in;
}

TEST(Impact, WorkedExample)
{
    const RockBody body = computeRockBody(RockShape::Spherical, 1, 0, 0, 165, UnitSystem::US);
    const ImpactInput in = workedImpact();
    EXPECT_NEAR(in.phi, 0.231824, 1e-6);
    const ImpactResult r = rebound(in, body, kUSMotion);
    EXPECT_FALSE(r.caught);
    EXPECT_NEAR(r.beta, 0.553574, 1e-6);
    EXPECT_NEAR(r.impactSpeed, 22.360680, 1e-6);
    EXPECT_NEAR(r.vn2, 3.057263, 1e-6);
    EXPECT_NEAR(r.f, 0.923322, 1e-6);
    EXPECT_NEAR(r.vt2, 16.278691, 1e-6);
    EXPECT_NEAR(r.angularVelocity, 32.557382, 1e-6);
    EXPECT_NEAR(r.gamma, 0.417469, 1e-6);
    EXPECT_NEAR(r.vx, 15.454780, 1e-6);
    EXPECT_NEAR(r.vy, -5.957551, 1e-6);
}

TEST(Impact, SteepAngleIsCaughtWhateverTheSpeed)
{
    const RockBody body = computeRockBody(RockShape::Spherical, 1, 0, 0, 165, UnitSystem::US);
    ImpactInput in = workedImpact();
    in.vx = 1;
    in.vy = -100;    // alpha about 1.5608
    in.theta = -0.1; // a rising cell
    in.phi = 0;
    const ImpactResult r = rebound(in, body, kUSMotion);
    EXPECT_TRUE(r.caught);
    EXPECT_EQ(r.vx, -1);
}

TEST(Impact, ReboundSteeperThanVerticalGoesBackwards)
{
    const RockBody body = computeRockBody(RockShape::Spherical, 1, 0, 0, 165, UnitSystem::US);
    ImpactInput in = workedImpact();
    in.vx = 10;
    in.vy = -1;
    in.theta = -1.2; // a steep rise; beta = 0.0997 + 1.2, below 1.57
    in.phi = 0;
    in.angularVelocity = 0;
    const ImpactResult r = rebound(in, body, kUSMotion);
    EXPECT_FALSE(r.caught);
    EXPECT_GT(r.gamma - in.theta, 3.14159265358979 / 2);
    EXPECT_LT(r.vx, 0);
}

TEST(Impact, ZeroNormalCoefficientFails)
{
    const RockBody body = computeRockBody(RockShape::Spherical, 1, 0, 0, 165, UnitSystem::US);
    ImpactInput in = workedImpact();
    in.normalCoefficient = 0;
    EXPECT_THROW(rebound(in, body, kUSMotion), RunFailure);
}

// A gentle metric slope far below the rock: nothing but free fall for a second.
TEST(Flight, MetricFreeFallDropsFourPointNineInOneSecond)
{
    const SlopeProject p = makeProject("Metric", {{0, 100, 1000, 0}}, "200", "200", "900");
    RunSettings s = sphere(1, 1, 1, 0, 2646);
    RecordingObserver obs;
    obs.draw = true;
    ScriptedRandom random;
    RunResults results;
    const RunSummary sum = runSimulation(p, s, obs, random, results);
    ASSERT_EQ(sum.outcome, RunOutcome::Completed) << sum.failureDetail;
    ASSERT_GE(obs.points.size(), 10u);
    // Start at (0, 200 + radius); coarse evaluation 10 is at t = 1 s.
    EXPECT_NEAR(obs.points[9].x, 1.0, 1e-12);
    EXPECT_NEAR(obs.points[9].y, 200.5 - 4.9, 1e-9);
    EXPECT_NEAR(obs.points[0].y, 200.5 - 0.049, 1e-12);
}

// The engine hands a rock's path points over in runs (sim/path_buffer.h): in their
// order, all of them before the rock's end, and those of a rock the run fails on too.
class PathRunObserver : public RecordingObserver
{
  public:
    void pathPoints(const std::pair<double, double>* p, std::size_t count) override
    {
        log.push_back("points");
        RecordingObserver::pathPoints(p, count);
    }
};

TEST(Flight, PathPointsComeInOrderBeforeTheRocksEndAndBeforeAFailure)
{
    // A fall of some 45 s: far more coarse points than the engine keeps at a time.
    const SlopeProject tall = makeProject("Metric", {{0, 100, 100000, 0}}, "10000", "10000", "900");
    PathRunObserver fall;
    fall.draw = true;
    ScriptedRandom random;
    RunResults results;
    ASSERT_EQ(runSimulation(tall, sphere(1, 1, 1, 0, 2646), fall, random, results).outcome,
              RunOutcome::Completed);
    ASSERT_GT(fall.points.size(), 400u);
    for (std::size_t i = 0; i < fall.points.size(); ++i)
        ASSERT_NEAR(fall.points[i].x, 0.1 * static_cast<double>(i + 1), 1e-9) << i;
    const auto rock = std::find(fall.log.begin(), fall.log.end(), "rock 1/1");
    const auto finished = std::find(fall.log.begin(), fall.log.end(), "finished");
    ASSERT_NE(finished, fall.log.end());
    EXPECT_GE(std::count(rock, finished, "points"), 2);
    EXPECT_EQ(std::count(finished, fall.log.end(), "points"), 0);

    // The rock's first impact fails (a normal coefficient of 0): the points it drew on
    // its way down are the observer's.
    const SlopeProject broken =
        makeProject("U.S.", {{0, 100, 50, 50, 0.1, 0.8, 0}}, "95", "95", "10");
    PathRunObserver failing;
    failing.draw = true;
    ScriptedRandom again;
    RunResults none;
    const RunSummary failed = runSimulation(broken, sphere(1, 1, 1, -1, 165), failing, again, none);
    ASSERT_EQ(failed.outcome, RunOutcome::Failed);
    EXPECT_EQ(failed.failureDetail, "impact: normal coefficient 0");
    EXPECT_FALSE(failing.points.empty());
    EXPECT_EQ(std::count(failing.log.begin(), failing.log.end(), "finished"), 0);
}

// Rising cell under a rock that falls almost vertically: beta > 1.57 at the first
// impact stops it there, after one draw.
TEST(Flight, CaughtAtTheFirstImpact)
{
    const SlopeProject p = makeProject("Metric", {{0, 50, 100, 100, 0}}, "200", "200", "90");
    RunSettings s = sphere(1, 1, 0.3, 0, 2646);
    RunObserver none;
    ScriptedRandom random;
    RunResults results;
    const RunSummary sum = runSimulation(p, s, none, random, results);
    ASSERT_EQ(sum.outcome, RunOutcome::Completed) << sum.failureDetail;
    EXPECT_EQ(sum.impacts, 1u);
    EXPECT_EQ(random.draws, 1);
    // Falls 149.5 m: about 5.5 s at 0.3 m/s, so it stops in [0, 10).
    EXPECT_EQ(results.stoppedCount[0], 1);
    EXPECT_EQ(results.cellEnd[1].count, 0);
}

// A steep wall of rise under a rock flying in flat: it rebounds backwards and stops.
TEST(Flight, ReboundBackwardsStops)
{
    const SlopeProject p = makeProject("U.S.", {{0, 10, 10, 40, 0, 0.8, 0.3}}, "10.5", "10.5", "9");
    RunSettings s = sphere(1, 1, 10, 0, 165);
    RunObserver none;
    ScriptedRandom random;
    RunResults results;
    const RunSummary sum = runSimulation(p, s, none, random, results);
    ASSERT_EQ(sum.outcome, RunOutcome::Completed) << sum.failureDetail;
    EXPECT_EQ(sum.impacts, 1u);
    EXPECT_EQ(results.stoppedCount[0], 1);
}

// A small drop gives an impact speed under 3 and the rock stops although its
// rebound was computed; a larger drop bounces on.
TEST(Flight, ImpactJustUnderThreeStops)
{
    struct Case
    {
        const char* top;
        bool stopsAtFirst;
    };
    for (const Case c : {Case{"10.22", true}, Case{"11.5", false}}) {
        const SlopeProject p =
            makeProject("Metric", {{0, 10, 100, 9, 0, 0.9, 0.9}}, c.top, c.top, "50");
        RunSettings s = sphere(1, 0.4, 0.3, 0, 2646);
        RunObserver none;
        ScriptedRandom random;
        RunResults results;
        const RunSummary sum = runSimulation(p, s, none, random, results);
        ASSERT_EQ(sum.outcome, RunOutcome::Completed) << sum.failureDetail;
        if (c.stopsAtFirst)
            EXPECT_EQ(sum.impacts, 1u) << c.top;
        else
            EXPECT_GT(sum.impacts, 1u) << c.top;
        EXPECT_EQ(results.stoppedCount[0], 1) << c.top;
    }
}

// The refine flag belongs to the run: a flight crossing the end of its cell below
// the end point first goes back 0.09 s (and sets the flag); once set, every later
// such crossing steps back by 0.009 s at a time, also for the next rock.
TEST(Flight, RefineFlagCarriesOverToLaterRocks)
{
    MotionSetup setup;
    setup.constants = kUSMotion;
    setup.body = computeRockBody(RockShape::Spherical, 1, 0, 0, 165, UnitSystem::US);
    setup.cells.resize(4);
    setup.cells[1] = {0.1, 0.8, 0.3, 0, 100, 10, 90, 0};
    // Cell 2 starts 110 ft higher: the rebound from cell 1 meets that wall and stops.
    setup.cells[2] = {0.1, 0.8, 0.3, 10, 200, 1000, 0, 0};
    setup.lastCell = 2;
    RunResults results;
    results.slopeBinScale = 60.0 / 1000;
    results.cellEnd.assign(3, CellEndTally{});
    results.stoppedCount.assign(102, 0);
    Recorder recorder(results, kUSMotion, setup.body.mass, setup.body.momentOfInertia);
    ScriptedRandom random;
    RunObserver none;
    RockMotion motion(setup, recorder, random, none, false);
    motion.resetRunState();
    // 0.1 ft above cell 1 near its end, falling steeply: at t = 0.1 the rock is past
    // X = 10, and it crossed X = 10 at 89.698, under 90 - 0.1.
    recorder.startRock(1);
    motion.simulate(1, 9.9, 90.2, 10, -50);
    const std::uint64_t first = motion.evaluations();
    EXPECT_TRUE(motion.refineFlag());
    recorder.startRock(2);
    motion.simulate(2, 9.9, 90.2, 10, -50);
    const std::uint64_t second = motion.evaluations() - first;
    // First rock: coarse 0.1, fine 0.01 (impact), then the rebound's coarse 0.1 past
    // X = 10 into the wall. The second walks back from 0.1 by 0.009 s: nine fine
    // evaluations still past X = 10, the tenth near 0.01 finds the impact.
    EXPECT_EQ(first, 3u);
    EXPECT_EQ(second, 12u);
    EXPECT_EQ(results.stoppedCount[1], 2);
    EXPECT_EQ(results.cellEnd[1].count, 2);
}

class RecorderTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        results.analysisPointDefined = {false, true, false, false};
        results.analysisPointX[1] = 0.1;
        results.tally[1].groundY = 90;
        results.tally[1].minVelocity = 1000;
        results.tally[1].rockBounce.assign(3, RockEntry{});
        results.tally[1].rockVelocity.assign(3, RockEntry{});
        results.slopeBinScale = 0.6;
        results.cellEnd.assign(2, CellEndTally{});
        results.stoppedCount.assign(3, 0);
    }
    RunResults results;
};

TEST_F(RecorderTest, SampleAtThePointsXNotAtEqualX)
{
    Recorder rec(results, kMetricMotion, 2, 0.5);
    rec.startRock(2);
    FlightState f{0, 100, 1, 2, 4};
    rec.tryAnalysisPoints(0.1, f); // x equal to X: nothing
    EXPECT_EQ(results.tally[1].count, 0);
    rec.tryAnalysisPoints(0.2, f);
    const AnalysisPointTally& t = results.tally[1];
    ASSERT_EQ(t.count, 1);
    // At ta = 0.1: ya = 100 + 0.2 - 0.049, vya = 2 - 0.981.
    const double h = 100.151 - 90;
    const double v = std::sqrt(1.019 * 1.019 + 1);
    EXPECT_NEAR(t.sumBounce, h, 1e-12);
    EXPECT_NEAR(t.sumVelocity, v, 1e-12);
    EXPECT_NEAR(t.minVelocity, v, 1e-12);
    EXPECT_NEAR(t.sumEnergy, 2 * (v * v * 0.5) + 16 * 0.25, 1e-12);
    EXPECT_NEAR(t.sumLogBounce, std::log10(h), 1e-12);
    EXPECT_FALSE(t.rockBounce[0].has_value());
    EXPECT_EQ(t.rockBounce[1], 10.0);
    EXPECT_EQ(t.rockVelocity[1], 1.0);
    rec.tryAnalysisPoints(0.3, f); // once per rock
    EXPECT_EQ(results.tally[1].count, 1);
}

TEST_F(RecorderTest, FlightMeetingTheGroundFirstIsNotRecorded)
{
    Recorder rec(results, kMetricMotion, 2, 0.5);
    rec.startRock(1);
    rec.tryAnalysisPoints(0.2, FlightState{0, 89.8, 1, 0, 0}); // ya under 90 - 0.1
    EXPECT_EQ(results.tally[1].count, 0);
    // Just under the ground but within 0.1: counted as measured, logged as 0.001.
    rec.tryAnalysisPoints(0.2, FlightState{0, 89.95 + 0.049, 1, 0, 0});
    ASSERT_EQ(results.tally[1].count, 1);
    EXPECT_NEAR(results.tally[1].sumBounce, -0.05, 1e-9);
    EXPECT_DOUBLE_EQ(results.tally[1].sumLogBounce, -3);
    EXPECT_EQ(results.tally[1].rockBounce[0], 0.0);
}

TEST_F(RecorderTest, EnvelopeBinsAndTableBounds)
{
    Recorder rec(results, kMetricMotion, 2, 0.5);
    rec.updateEnvelope(1.0, 3, 49); // bin floor(0.6) = 0, speed 7
    rec.updateEnvelope(500, 4, 4);  // bin 300, taken as 62
    rec.updateEnvelope(1.5, -1, 1); // lower values leave the bin
    EXPECT_EQ(results.slopeMaxBounce[0], 3);
    EXPECT_EQ(results.slopeMaxVelocity[0], 7);
    EXPECT_EQ(results.slopeMaxBounce[62], 4);
    EXPECT_THROW(rec.updateEnvelope(-2, 1, 1), RunFailure);
    rec.recordStopped(29.9);
    EXPECT_EQ(results.stoppedCount[2], 1);
    EXPECT_THROW(rec.recordStopped(30), RunFailure);
}

// The envelope takes the root only when it can matter; the maxima must be exactly
// those of taking it every time.
TEST_F(RecorderTest, EnvelopeSpeedMatchesTheRootEveryTime)
{
    Recorder rec(results, kMetricMotion, 2, 0.5);
    double reference = 0;
    Lcg24Random g;
    for (int i = 0; i < 20000; ++i) {
        double sq = 100 * static_cast<double>(g.next());
        if (i % 3 == 0) // near ties: the square of the current maximum and its neighbours
            sq = std::nextafter(reference * reference, i % 2 ? 0.0 : 1e9);
        const double v = std::sqrt(sq);
        if (v > reference)
            reference = v;
        rec.updateEnvelope(1.0, 0, sq);
        ASSERT_EQ(results.slopeMaxVelocity[0], reference) << i;
    }
}

} // namespace
} // namespace vexa::sim
