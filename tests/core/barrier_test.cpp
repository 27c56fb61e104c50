// Barriers against cases with known answers: where a flight meets one, and what fences,
// walls and sampling lines do to whole runs of the road cut.
#include "io/open_dispatch.h"
#include "model/number_rules.h"
#include "sim/barrier_field.h"
#include "sim/project_cells.h"
#include "sim/run_on_streams.h"
#include "sim/run_simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

namespace vexa::sim {
namespace {

TEST(BarrierCrossing, MeetsTheFlightWhereItsParabolaCrossesTheBarrier)
{
    const MotionConstants& k = kUSMotion;
    struct Case
    {
        double inclination, height, x0, y0, vx, vy, groundY;
        BarrierCrossing::Kind kind;
    };
    const Case cases[] = {
        {0, 50, 0, 100, 10, 0, 20, BarrierCrossing::Kind::Met},    // 15.6 above the ground
        {0, 10, 0, 100, 10, 0, 20, BarrierCrossing::Kind::Over},   // above its top
        {0, 50, 0, 30, 10, 0, 20, BarrierCrossing::Kind::NotReached}, // lands first
        {20, 50, 0, 100, 10, 5, 20, BarrierCrossing::Kind::Met},   // leaning downslope
        {-25, 50, 10, 30, 20, 0, 20, BarrierCrossing::Kind::Met},    // leaning upslope
    };
    for (const Case& c : cases) {
        Barrier b;
        b.kind = Barrier::Kind::Fence;
        b.x = 20;
        b.height = c.height;
        b.inclination = c.inclination;
        const FlightState f{c.x0, c.y0, c.vx, c.vy, 0};
        const BarrierCrossing got = crossBarrier(b, c.groundY, f, k);
        SCOPED_TRACE(c.inclination);
        ASSERT_EQ(got.kind, c.kind);
        // Independently: the first change of side along the flight, scanned, then bisected.
        const double i = c.inclination * 3.14159265358979323846 / 180;
        const auto side = [&](double t) {
            const double x = c.x0 + c.vx * t;
            const double y = c.y0 + c.vy * t - k.halfGravity * t * t;
            return (x - b.x) * std::cos(i) - (y - c.groundY) * std::sin(i);
        };
        double lo = 0;
        while (side(lo + 0.01) < 0)
            lo += 0.01;
        double hi = lo + 0.01;
        for (int n = 0; n < 200; ++n)
            (side((lo + hi) / 2) < 0 ? lo : hi) = (lo + hi) / 2;
        const double x = c.x0 + c.vx * lo;
        const double y = c.y0 + c.vy * lo - k.halfGravity * lo * lo;
        EXPECT_NEAR(got.t, lo, 1e-9);
        EXPECT_NEAR(got.x, x, 1e-9);
        EXPECT_NEAR(got.height, (x - b.x) * std::sin(i) + (y - c.groundY) * std::cos(i), 1e-9);
        EXPECT_NEAR(got.vy, c.vy - k.gravity * lo, 1e-9);
    }
}

class RoadCutBarriers : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const OpenResult opened =
            openChosenFile(std::string(VEXA_EXAMPLES_DIR) + "/road_cut_catch_ditch.dat", slope);
        ASSERT_TRUE(opened.outcome.ok());
        makeCellsFromTexts(slope);
    }

    // 2-ft spheres from the whole slope, with these barriers.
    RunSettings settings(std::vector<Barrier> barriers, int rocks) const
    {
        RunSettings s;
        s.numberOfRocks = rocks;
        s.startXVelocity = 1;
        s.startYVelocity = -1;
        s.rockDensity = 165;
        s.shape = "Spherical";
        s.diameter = 2;
        s.startingCellNumber = 1;
        s.endingCellNumber = slope.cellCount();
        s.barriers = std::move(barriers);
        return s;
    }

    RunResults run(std::vector<Barrier> barriers, int rocks = 1000)
    {
        const RunSettings s = settings(std::move(barriers), rocks);
        RunObserver none;
        Lcg24Random random;
        RunResults r;
        const RunSummary sum = runSimulation(slope, s, none, random, r);
        EXPECT_EQ(sum.outcome, RunOutcome::Completed) << sum.failureDetail;
        return r;
    }

    static Barrier at(double x, Barrier::Kind kind, double height = 1e9, double capacity = 0)
    {
        Barrier b;
        b.kind = kind;
        b.x = x;
        b.height = height;
        b.capacity = capacity;
        return b;
    }

    SlopeProject slope;
};

// On the streams each rock meets the barriers on its own thread: a fence taller and
// stronger than every rock stops every rock that reaches it, on one thread or three.
TEST_F(RoadCutBarriers, OnTheStreamsTheFenceStopsEveryRockThatReachesIt)
{
    const RunSettings s = settings({at(148, Barrier::Kind::Fence, 1000, 1e15)}, 500);
    for (const int threads : {1, 3}) {
        RunObserver none;
        RunResults r;
        const RunSummary sum = runSimulationOnStreams(slope, s, none, {StreamKey{}, threads}, r);
        ASSERT_EQ(sum.outcome, RunOutcome::Completed) << sum.failureDetail;
        const BarrierTally& t = r.barrierTally[0];
        EXPECT_GT(t.reached, 150) << threads;
        EXPECT_EQ(t.stopped, t.reached) << threads;
        EXPECT_EQ(t.passedThrough + t.overtopped + t.aboveCapacity, 0) << threads;
        EXPECT_EQ(static_cast<int>(t.impacts.size()), t.reached) << threads;
        EXPECT_EQ(r.tally[1].count, 0) << threads; // nothing passes the point behind it
        EXPECT_EQ(std::accumulate(r.stoppedCount.begin(), r.stoppedCount.end(), 0), 500);
    }
}

// The ditch's analysis point is at X = 150; a barrier at 148 stands in the ditch.
TEST_F(RoadCutBarriers, AFenceTallerAndStrongerThanEveryRockStopsEveryRockThatReachesIt)
{
    const RunResults r = run({at(148, Barrier::Kind::Fence, 1000, 1e15)});
    const BarrierTally& t = r.barrierTally[0];
    EXPECT_GT(t.reached, 300);
    EXPECT_EQ(t.stopped, t.reached);
    EXPECT_EQ(t.passedThrough + t.overtopped + t.aboveCapacity, 0);
    EXPECT_EQ(r.tally[1].count, 0); // nothing passes the point behind it
    // Every rock stopped on the slope, none beyond the interval holding the fence.
    const int stopped = std::accumulate(r.stoppedCount.begin(), r.stoppedCount.end(), 0);
    EXPECT_EQ(stopped, 1000);
    for (size_t i = 15; i < r.stoppedCount.size(); ++i)
        EXPECT_EQ(r.stoppedCount[i], 0) << i;
}

TEST_F(RoadCutBarriers, AFenceWithoutCapacityLetsEveryRockThroughWithItsEnergy)
{
    // A sampling line at the fence's X sees each rock just after it went through.
    const RunResults r =
        run({at(148, Barrier::Kind::Fence, 1000, 0), at(148, Barrier::Kind::Line)});
    const BarrierTally& fence = r.barrierTally[0];
    const BarrierTally& line = r.barrierTally[1];
    EXPECT_GT(fence.reached, 300);
    EXPECT_EQ(fence.stopped + fence.overtopped, 0);
    EXPECT_EQ(fence.passedThrough, fence.reached);
    ASSERT_EQ(line.impacts.size(), fence.impacts.size());
    for (size_t i = 0; i < line.impacts.size(); ++i) {
        EXPECT_EQ(line.impacts[i].rock, fence.impacts[i].rock);
        EXPECT_DOUBLE_EQ(line.impacts[i].energy, fence.impacts[i].energy);
        EXPECT_DOUBLE_EQ(line.impacts[i].height, fence.impacts[i].height);
    }
}

TEST_F(RoadCutBarriers, ASamplingLineAtAnAnalysisPointRecordsWhatThePointRecords)
{
    const RunResults plain = run({});
    const RunResults r = run({at(150, Barrier::Kind::Line)});
    const AnalysisPointTally& p = r.tally[1];
    // The line changes nothing...
    EXPECT_EQ(p.count, plain.tally[1].count);
    EXPECT_EQ(p.sumVelocity, plain.tally[1].sumVelocity);
    EXPECT_EQ(r.stoppedCount, plain.stoppedCount);
    // ...and sees the same rocks with the same values, summed in the same order.
    const BarrierTally& line = r.barrierTally[0];
    ASSERT_EQ(static_cast<int>(line.impacts.size()), p.count);
    double velocity = 0, bounce = 0, energy = 0;
    for (const BarrierImpact& i : line.impacts) {
        velocity += i.velocity;
        bounce += i.height;
        energy += i.energy;
        EXPECT_EQ(p.rockVelocity[static_cast<size_t>(i.rock - 1)], std::floor(i.velocity + 0.5));
    }
    EXPECT_EQ(velocity, p.sumVelocity);
    EXPECT_EQ(bounce, p.sumBounce);
    EXPECT_EQ(energy, p.sumEnergy);
    EXPECT_EQ(line.reached, p.count);
}

TEST_F(RoadCutBarriers, AWallThrowsBackEveryRockThatMeetsIt)
{
    Barrier wall = at(148, Barrier::Kind::Wall, 1000);
    wall.normalCoefficient = 0.3;
    wall.tangentialCoefficient = 0.8;
    const RunResults r = run({wall});
    const BarrierTally& t = r.barrierTally[0];
    EXPECT_GT(t.reached, 300);
    EXPECT_EQ(t.rebounded, t.reached);
    EXPECT_EQ(r.tally[1].count, 0);
}

TEST_F(RoadCutBarriers, HigherFencesAreOvertoppedLess)
{
    int previous = 1 << 30;
    for (double height : {0.5, 2.0, 6.0, 20.0}) {
        const RunResults r = run({at(148, Barrier::Kind::Fence, height, 1e15)});
        const BarrierTally& t = r.barrierTally[0];
        EXPECT_LE(t.overtopped, previous) << height;
        EXPECT_EQ(t.stopped + t.overtopped, t.reached);
        previous = t.overtopped;
    }
    EXPECT_EQ(previous, 0);
}

} // namespace
} // namespace vexa::sim
