// The two inner costs of a run: one impact response, and one flight followed from
// launch to impact on a long cell (coarse and fine evaluations only).
#include "sim/impact.h"
#include "sim/recorder.h"
#include "sim/rock_motion.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vexa;
using namespace vexa::sim;

void BM_ImpactResponse(benchmark::State& state)
{
    const RockBody body = computeRockBody(RockShape::Spherical, 1, 0, 0, 165, UnitSystem::US);
    ImpactInput in;
    in.vx = 10;
    in.vy = -20;
    in.angularVelocity = 20;
    in.theta = 0.785398;
    in.phi = 0.231824;
    in.normalCoefficient = 0.3;
    in.tangentialCoefficient = 0.8;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        const ImpactResult r = rebound(in, body, kUSMotion);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}

// A nearly flat 100,000-ft cell: the rock skims along it in flights of a few
// evaluations each; reports evaluations per second of the whole motion.
void BM_SkimmingRock(benchmark::State& state)
{
    MotionSetup setup;
    setup.constants = kUSMotion;
    setup.body = computeRockBody(RockShape::Spherical, 1, 0, 0, 165, UnitSystem::US);
    setup.cells.resize(3);
    CellLine& c = setup.cells[1];
    c.beginX = 0;
    c.beginY = 1000;
    c.endX = 100000;
    c.endY = 0;
    c.tangentialCoefficient = 0.99;
    c.normalCoefficient = 0.5;
    c.roughnessAngle = 0.05;
    setup.lastCell = 1;
    RunResults results;
    results.slopeBinScale = 60.0 / 100000;
    results.stoppedCount.assign(10002, 0);
    results.cellEnd.assign(2, CellEndTally{});
    Recorder recorder(results, kUSMotion, setup.body.mass, setup.body.momentOfInertia);
    Lcg24Random random;
    RunObserver none;
    RockMotion motion(setup, recorder, random, none, false);
    for (auto _ : state) {
        recorder.startRock(1);
        motion.simulate(1, 0, 1000.5, 5, 0);
    }
    state.counters["evals/s"] =
        benchmark::Counter(static_cast<double>(motion.evaluations()), benchmark::Counter::kIsRate);
    state.counters["impacts/s"] =
        benchmark::Counter(static_cast<double>(motion.impacts()), benchmark::Counter::kIsRate);
    state.counters["evals/impact"] =
        static_cast<double>(motion.evaluations()) / static_cast<double>(motion.impacts());
}

} // namespace

BENCHMARK(BM_ImpactResponse);
BENCHMARK(BM_SkimmingRock)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
