// Whole runs without an observer: each example slope and a six-cell road cut built in
// code, with 1,000 and 32,767 rocks.
#include "io/open_dispatch.h"
#include "model/unit_system.h"
#include "sim/impact.h"
#include "sim/project_cells.h"
#include "sim/recorder.h"
#include "sim/run_on_streams.h"
#include "sim/run_simulation.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace vexa;

RunSettings defaultsFor(const SlopeProject& p, int rocks)
{
    const UnitSystem units = unitSystemFromCode(unitCode(p.specifications.units));
    RunSettings s;
    s.numberOfRocks = rocks;
    s.startXVelocity = defaultStartXVelocity(units);
    s.startYVelocity = defaultStartYVelocity(units);
    s.rockDensity = defaultRockDensity(units);
    s.shape = "Spherical";
    s.diameter = units == UnitSystem::Metric ? 0.3 : 1;
    s.startingCellNumber = 1;
    s.endingCellNumber = p.cellCount();
    return s;
}

// 200 ft, six cells, U.S.: a steep cut above a flattening talus and a road, with
// soft ground (normal coefficient 0.15): about 280 evaluations and 30 impacts a rock.
SlopeProject roadCut()
{
    SlopeProject p;
    p.specifications = {"U.S.", "6", "120", "", "", "145", "130", "bench road cut"};
    p.currentPath = "ROADCUT.DAT";
    p.makeCells(6);
    const double x[7] = {0, 30, 60, 100, 140, 170, 200};
    const double y[7] = {150, 110, 80, 50, 30, 20, 18};
    for (int i = 0; i < 6; ++i) {
        SlopeCell& c = p.cells[static_cast<size_t>(i + 1)];
        c.surfaceRoughness = 0.5;
        c.tangentialCoefficient = 0.85;
        c.normalCoefficient = 0.15;
        c.beginX = x[i];
        c.beginY = static_cast<float>(y[i]);
        c.endX = x[i + 1];
        c.endY = y[i + 1];
    }
    return p;
}

// A long surveyed slope of `cells` short cells, U.S.: 1,500 ft falling 900 ft, steep at
// the top and flattening towards the toe, with a wave in the gradient every 150 ft.
SlopeProject surveyedSlope(int cells)
{
    SlopeProject p;
    p.specifications = {"U.S.", std::to_string(cells), "1400", "", "", "905",
                        "895",  "bench surveyed slope"};
    p.currentPath = "SURVEYED.DAT";
    p.makeCells(cells);
    const auto heightAt = [](double x) {
        return 900 * (1 - x / 1500) * (1 - x / 1500) + 8 * std::sin(x / 150 * 6.283185307179586);
    };
    for (int i = 1; i <= cells; ++i) {
        SlopeCell& c = p.cells[static_cast<size_t>(i)];
        c.beginX = 1500.0 * (i - 1) / cells;
        c.endX = 1500.0 * i / cells;
        c.beginY = static_cast<float>(heightAt(c.beginX));
        c.endY = heightAt(c.endX);
        c.surfaceRoughness = 0.5;
        c.tangentialCoefficient = 0.85;
        c.normalCoefficient = 0.3;
    }
    // Each cell begins where the one before ends, in the file's single precision.
    for (int i = 2; i <= cells; ++i)
        p.cells[static_cast<size_t>(i - 1)].endY = p.cells[static_cast<size_t>(i)].beginY;
    return p;
}

SlopeProject example(const char* file)
{
    SlopeProject p;
    openChosenFile(std::string(VEXA_EXAMPLES_DIR) + "/" + file, p);
    sim::makeCellsFromTexts(p);
    return p;
}

// threads 0: the program's generator; else the 64-bit one on that many threads.
void runSlope(benchmark::State& state, const SlopeProject& project, int threads = 0)
{
    const RunSettings settings = defaultsFor(project, static_cast<int>(state.range(0)));
    sim::RunObserver none;
    RunResults results;
    std::uint64_t evaluations = 0;
    std::uint64_t impacts = 0;
    std::uint64_t rocks = 0;
    for (auto _ : state) {
        // A fresh generator each time: every iteration is the first run of a process.
        sim::Lcg24Random random;
        const sim::RunSummary sum =
            threads == 0 ? sim::runSimulation(project, settings, none, random, results)
                         : sim::runSimulationOnStreams(project, settings, none,
                                                       {{327680, 0, 0}, threads}, results);
        if (sum.outcome != sim::RunOutcome::Completed) {
            state.SkipWithError(sum.failureDetail.c_str());
            break;
        }
        evaluations += sum.evaluations;
        impacts += sum.impacts;
        rocks += static_cast<std::uint64_t>(settings.numberOfRocks);
        benchmark::DoNotOptimize(results.tally[1].sumVelocity);
    }
    using benchmark::Counter;
    state.counters["rocks/s"] = Counter(static_cast<double>(rocks), Counter::kIsRate);
    state.counters["evals/s"] = Counter(static_cast<double>(evaluations), Counter::kIsRate);
    if (rocks > 0) {
        // Shown in seconds with a prefix: 4.1us.
        state.counters["time/rock"] =
            Counter(static_cast<double>(rocks), Counter::kIsRate | Counter::kInvert);
        state.counters["evals/rock"] = static_cast<double>(evaluations) / rocks;
        state.counters["impacts/rock"] = static_cast<double>(impacts) / rocks;
    }
}

void BM_RoadCutInCode(benchmark::State& state)
{
    runSlope(state, roadCut());
}

// The 64-bit generator, each rock on its own stream, on range(1) threads: the speed-up
// over one thread, and the cost of the streams against the program's generator.
void BM_RoadCutOnStreams(benchmark::State& state)
{
    runSlope(state, roadCut(), static_cast<int>(state.range(1)));
}

// range(1) cells: the cost of each change of cell.
void BM_SurveyedSlope(benchmark::State& state)
{
    runSlope(state, surveyedSlope(static_cast<int>(state.range(1))));
}

// The floor of the road cut: what its rocks cannot do without. As many impact responses
// as the run has (each fed by the one before through a half-second fall, on the cells'
// angles and a drawn roughness, as a rock's are) and as many bare evaluations (position,
// surface and the test, with no envelope, points or checks): the time a rock. A floor, not
// a target: the run also keeps the envelope at its coarse evaluations, ends its cells,
// and each of its flights ends its search loops on a test no branch predictor foresees,
// while these loops run straight. range(1) 1 adds the envelope, as the run keeps it, to
// every evaluation: what the results need beyond the bare floor.
void BM_RoadCutFloor(benchmark::State& state)
{
    const SlopeProject project = roadCut();
    const int rocks = static_cast<int>(state.range(0));
    const RunSettings settings = defaultsFor(project, rocks);
    sim::RunObserver none;
    RunResults results;
    sim::Lcg24Random runRandom;
    const sim::RunSummary run = sim::runSimulation(project, settings, none, runRandom, results);
    if (run.outcome != sim::RunOutcome::Completed) {
        state.SkipWithError(run.failureDetail.c_str());
        return;
    }
    const sim::RockBody body = sim::computeRockBody(RockShape::Spherical, 1, 0, 0, 165, UnitSystem::US);
    const sim::MotionConstants& k = sim::kUSMotion;
    std::vector<double> theta;
    for (int i = 1; i <= project.cellCount(); ++i) {
        const SlopeCell& c = project.cells[static_cast<size_t>(i)];
        theta.push_back(std::atan((c.beginY - c.endY) / (c.endX - c.beginX)));
    }
    const double roughnessAngle = std::atan(0.5 / body.radius);
    const bool withEnvelope = state.range(1) != 0;
    RunResults tables;
    tables.slopeBinScale = 60.0 / 200;
    const sim::Recorder::Envelope envelope{tables.slopeBinScale, tables.slopeMaxBounce.data(),
                                           tables.slopeMaxVelocity.data()};
    for (auto _ : state) {
        sim::Lcg24Random random;
        sim::ImpactInput in;
        in.normalCoefficient = 0.15;
        in.tangentialCoefficient = 0.85;
        for (std::uint64_t i = 0; i < run.impacts; ++i) {
            if (!(in.vx > 0.5)) {
                in.vx = 5;
                in.vy = -10;
                in.angularVelocity = 5;
            }
            in.theta = theta[i % theta.size()];
            in.phi = roughnessAngle * static_cast<double>(random.draw());
            const sim::ImpactResult out = sim::rebound(in, body, k);
            in.vx = out.vx;
            in.vy = out.vy - 0.5 * k.gravity;
            in.angularVelocity = out.angularVelocity;
        }
        benchmark::DoNotOptimize(in);
        double t = 0;
        double hits = 0;
        for (std::uint64_t i = 0; i < run.evaluations; ++i) {
            t = t < 3 ? t + 0.1 : 0.1;
            const double y = 150 + t * in.vy - t * t * k.halfGravity;
            const double x = 10 + t * in.vx;
            const double s = 140 - 0.7 * (x - 10);
            if (withEnvelope) {
                const double dv = in.vy - t * k.gravity;
                envelope.update(x, y - s, dv * dv + in.vx * in.vx);
            }
            hits += y > s ? 0 : 1;
        }
        benchmark::DoNotOptimize(hits);
        benchmark::DoNotOptimize(tables.slopeMaxBounce);
    }
    state.counters["time/rock"] = benchmark::Counter(
        rocks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// What the chain needs of the road cut: its own run (its numbers of impacts and
// evaluations), its rock and its cells' gradients and angles.
struct RoadCutModel
{
    sim::RunSummary run;
    sim::RockBody body = sim::computeRockBody(RockShape::Spherical, 1, 0, 0, 165, UnitSystem::US);
    std::vector<double> gradient;
    std::vector<double> theta;
    double roughnessAngle = std::atan(0.5 / body.radius);

    explicit RoadCutModel(int rocks)
    {
        const SlopeProject project = roadCut();
        const RunSettings settings = defaultsFor(project, rocks);
        sim::RunObserver none;
        RunResults results;
        sim::Lcg24Random runRandom;
        run = sim::runSimulation(project, settings, none, runRandom, results);
        for (int i = 1; i <= project.cellCount(); ++i) {
            const SlopeCell& c = project.cells[static_cast<size_t>(i)];
            gradient.push_back((c.beginY - c.endY) / (c.endX - c.beginX));
            theta.push_back(std::atan(gradient.back()));
        }
    }
};

// The floor's impact responses with a flight between each and the next, found as the
// run finds its flights: steps of 0.1 s until the rock is no longer above a line through
// its launch point at the cell's slope (the envelope kept at each), then steps of 0.01 s
// from one step back, and the next response fed by the velocity at that time. Not a
// floor: it shows what the two searches cost where they must sit, between one impact and
// the next, with exits that depend on the response before them.
void BM_RoadCutChain(benchmark::State& state)
{
    const int rocks = static_cast<int>(state.range(0));
    const RoadCutModel m(rocks);
    if (m.run.outcome != sim::RunOutcome::Completed) {
        state.SkipWithError(m.run.failureDetail.c_str());
        return;
    }
    const std::uint64_t impacts = m.run.impacts;
    const sim::RockBody body = m.body;
    const sim::MotionConstants& k = sim::kUSMotion;
    const std::vector<double> theta = m.theta;
    const std::vector<double> gradients = m.gradient;
    const double roughnessAngle = m.roughnessAngle;
    RunResults tables;
    tables.slopeBinScale = 60.0 / 200;
    const sim::Recorder::Envelope envelope{tables.slopeBinScale, tables.slopeMaxBounce.data(),
                                           tables.slopeMaxVelocity.data()};
    std::uint64_t evaluations = 0;
    for (auto _ : state) {
        sim::Lcg24Random random;
        sim::ImpactInput in;
        in.normalCoefficient = 0.15;
        in.tangentialCoefficient = 0.85;
        for (std::uint64_t i = 0; i < impacts; ++i) {
            if (!(in.vx > 0.5)) {
                in.vx = 5;
                in.vy = -10;
                in.angularVelocity = 5;
            }
            const size_t cell = i % theta.size();
            in.theta = theta[cell];
            in.phi = roughnessAngle * static_cast<double>(random.draw());
            const sim::ImpactResult out = sim::rebound(in, body, k);
            in.vx = out.vx;
            in.vy = out.vy;
            in.angularVelocity = out.angularVelocity;
            // A rock thrown back or caught: the next response starts afresh, as above.
            if (!(out.vx > 0.5))
                continue;
            const double gradient = gradients[cell];
            double t = 0.1;
            for (int step = 0; step < 100; ++step, t = t + 0.1) {
                ++evaluations;
                const double y = 150 + t * out.vy - t * t * k.halfGravity;
                const double x = 10 + t * out.vx;
                const double s = 150 - gradient * (x - 10);
                const double dv = out.vy - t * k.gravity;
                envelope.update(x, y - s, dv * dv + out.vx * out.vx);
                if (!(y > s))
                    break;
            }
            t = t - 0.1;
            t = t + 0.01;
            for (int step = 0; step < 100; ++step, t = t + 0.01) {
                ++evaluations;
                const double y = 150 + t * out.vy - t * t * k.halfGravity;
                const double x = 10 + t * out.vx;
                if (!(y > 150 - gradient * (x - 10)))
                    break;
            }
            in.vy = out.vy - (t - 0.005) * k.gravity;
        }
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(tables.slopeMaxBounce);
    }
    state.counters["time/rock"] = benchmark::Counter(
        rocks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["evals/rock"] = benchmark::Counter(
        static_cast<double>(evaluations) / rocks, benchmark::Counter::kAvgIterations);
}

template <const char* File> void BM_Example(benchmark::State& state)
{
    static const SlopeProject project = example(File);
    runSlope(state, project);
}

constexpr char kRoadCut[] = "road_cut_catch_ditch.dat";
constexpr char kQuarry[] = "quarry_face_bench.dat";
constexpr char kMountain[] = "mountain_slope_long.dat";
constexpr char kLegacy[] = "legacy_talus_slope.dat";

} // namespace

BENCHMARK(BM_RoadCutInCode)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoadCutFloor)->Args({32767, 0})->Args({32767, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoadCutChain)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurveyedSlope)->ArgsProduct({{1000}, {100, 300, 999}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoadCutOnStreams)
    ->ArgsProduct({{32767}, {1, 2, 4, 7, 10, 15}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Example, kRoadCut)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Example, kQuarry)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Example, kMountain)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Example, kLegacy)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
