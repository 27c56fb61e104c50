// A run of an example slope through the real slope profile view (offscreen) beside the
// same run with the null observer: what the view adds to a run; and the same run with
// the path capture that vexa-run --pdf uses instead of the view. The second argument
// picks the slope: 0 the long mountain, 1 the road cut.
#include "bench_platform.h"
#include "io/input_file_reader.h"
#include "io/safe_write.h"
#include "model/run_results.h"
#include "sim/project_cells.h"
#include "sim/run_simulation.h"
#include "ui/report/path_density.h"
#include "ui/report/run_path_density.h"
#include "ui/shell/session.h"
#include "ui/slopeview/install_slopeview.h"
#include "ui/slopeview/path_capture.h"
#include "ui/slopeview/slope_profile_view.h"
#include "ui/slopeview/worker_run.h"

#include <QElapsedTimer>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

namespace vexa {
namespace {

BenchPlatform& platform()
{
    static BenchPlatform p;
    return p;
}

Session* sessionOf(const std::string& path)
{
    auto* created = new Session(platform());
    installSlopeViewScreens(*created);
    std::string bytes;
    if (!readWholeFile(path, bytes).ok() || !readCurrentInputFile(bytes, created->project).ok()) {
        std::cerr << "cannot read " << path << "\n";
        std::exit(1);
    }
    SlopeProject& p = created->project;
    p.currentPath = path;
    sim::makeCellsFromTexts(p);
    return created;
}

Session& session(int slope)
{
    static Session* mountain = sessionOf(VEXA_EXAMPLES_DIR "/mountain_slope_long.dat");
    static Session* roadCut = sessionOf(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat");
    return slope == 1 ? *roadCut : *mountain;
}

RunSettings settingsFor(const Session& session, int rocks)
{
    RunSettings s;
    s.numberOfRocks = rocks;
    s.startXVelocity = 1;
    s.startYVelocity = -1;
    s.rockDensity = 165;
    s.shape = "Spherical";
    s.diameter = 1;
    s.startingCellNumber = 1;
    s.endingCellNumber = static_cast<double>(session.project.cellCount());
    return s;
}

// Takes every path point and draws nothing: what the engine itself spends on paths.
class PathSink : public sim::RunObserver
{
  public:
    bool drawsPath() const override { return true; }
    void pathPoint(double x, double y) override
    {
        sum += x + y;
        ++points;
    }
    // As the engine hands them, many at a time: only the last is read, so that what is
    // measured is the engine's own cost.
    void pathPoints(const std::pair<double, double>* p, std::size_t count) override
    {
        sum += p[count - 1].first;
        points += static_cast<long long>(count);
    }
    double sum = 0;
    long long points = 0;
};

enum class Observer { None, PathSink, PathCapture, SlopeView, SlopeViewOnWorker, DesktopRun };

// Counts the plot's paints: the frames the window shows during a run.
class PaintCounter : public QObject
{
  public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    long long paints = 0;
};

void runOnce(benchmark::State& state, Observer kind)
{
    Session& s = session(static_cast<int>(state.range(1)));
    const RunSettings settings = settingsFor(s, static_cast<int>(state.range(0)));
    auto* view = &s.screens().get<SlopeProfileView>();
    const bool withView = kind == Observer::SlopeView || kind == Observer::SlopeViewOnWorker ||
                          kind == Observer::DesktopRun;
    if (!withView)
        view->hide();
    PaintCounter counter;
    view->findChild<SlopePlotArea*>("picSlopeProfile")->installEventFilter(&counter);
    QElapsedTimer running;
    qint64 runNanoseconds = 0;
    for (auto _ : state) {
        running.start();
        sim::Lcg24Random random;
        RunResults results;
        sim::RunSummary summary;
        if (kind == Observer::SlopeView) {
            SlopeViewObserver observer(s, view);
            summary = sim::runSimulation(s.project, settings, observer, random, results);
        } else if (kind == Observer::SlopeViewOnWorker) {
            SlopeViewObserver observer(s, view);
            summary = runOnWorker(s.project, settings, observer, random, results);
        } else if (kind == Observer::DesktopRun) {
            // As the desktop's starter runs it: the report's density kept uncounted.
            auto density = std::make_shared<const RunPathDensity>(s.project, settings, random);
            SlopeViewObserver observer(s, view);
            summary = runOnWorker(s.project, settings, observer, random, results);
            benchmark::DoNotOptimize(density);
        } else if (kind == Observer::PathCapture) {
            sim::RunObserver none;
            PathCaptureObserver capture(s.project, none);
            summary = sim::runSimulation(s.project, settings, capture, random, results);
            benchmark::DoNotOptimize(capture.paths().image().constBits());
        } else if (kind == Observer::PathSink) {
            PathSink sink;
            summary = sim::runSimulation(s.project, settings, sink, random, results);
            benchmark::DoNotOptimize(sink.sum);
            state.counters["path_points"] = static_cast<double>(sink.points);
        } else {
            sim::RunObserver none;
            summary = sim::runSimulation(s.project, settings, none, random, results);
        }
        if (summary.outcome != sim::RunOutcome::Completed)
            state.SkipWithError("the run did not complete");
        benchmark::DoNotOptimize(results);
        runNanoseconds += running.nsecsElapsed();
    }
    view->findChild<SlopePlotArea*>("picSlopeProfile")->removeEventFilter(&counter);
    if (withView && runNanoseconds > 0)
        state.counters["repaints_per_s"] =
            static_cast<double>(counter.paints) * 1e9 / static_cast<double>(runNanoseconds);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RunWithoutView(benchmark::State& state)
{
    runOnce(state, Observer::None);
}
void BM_RunWithPathPointsOnly(benchmark::State& state)
{
    runOnce(state, Observer::PathSink);
}
void BM_RunWithPathCapture(benchmark::State& state)
{
    runOnce(state, Observer::PathCapture);
}
void BM_RunThroughSlopeView(benchmark::State& state)
{
    runOnce(state, Observer::SlopeView);
}
// The desktop's road: the run on a worker, the view on this thread.
void BM_RunThroughSlopeViewOnWorker(benchmark::State& state)
{
    runOnce(state, Observer::SlopeViewOnWorker);
}

// As the desktop runs it: on a worker, the view on this thread, the report's path
// density left for a report to ask for.
void BM_DesktopRun(benchmark::State& state)
{
    runOnce(state, Observer::DesktopRun);
}

// What a deliverable report's first save pays for its slope page: the run again without
// a screen, counting the path density.
void BM_PathDensityWhenAsked(benchmark::State& state)
{
    const Session& s = session(static_cast<int>(state.range(1)));
    const RunSettings settings = settingsFor(s, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const RunPathDensity density(s.project, settings, sim::Lcg24Random{});
        const std::shared_ptr<const PathDensity> counted = density.density();
        if (!counted)
            state.SkipWithError("the run did not complete");
        else
            benchmark::DoNotOptimize(counted->maximum());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The mountain at 1,000 and 32,767 rocks, and the road cut at 32,767.
void slopes(benchmark::internal::Benchmark* b)
{
    b->Args({1000, 0})->Args({32767, 0})->Args({32767, 1})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_RunWithoutView)->Apply(slopes);
BENCHMARK(BM_RunWithPathPointsOnly)->Apply(slopes);
BENCHMARK(BM_RunWithPathCapture)->Apply(slopes);
BENCHMARK(BM_RunThroughSlopeView)->Apply(slopes);
BENCHMARK(BM_RunThroughSlopeViewOnWorker)->Apply(slopes)->UseRealTime();
BENCHMARK(BM_DesktopRun)->Apply(slopes)->UseRealTime();
BENCHMARK(BM_PathDensityWhenAsked)->Apply(slopes);

} // namespace
} // namespace vexa

int main(int argc, char** argv)
{
    return vexa::runDesktopBenchmarks(argc, argv);
}
