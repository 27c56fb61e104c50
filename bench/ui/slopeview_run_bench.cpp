// A run of an example slope through the real slope profile view (offscreen) beside the
// same run with the null observer: what the view adds to a run.
#include "io/input_file_reader.h"
#include "io/safe_write.h"
#include "model/run_results.h"
#include "sim/project_cells.h"
#include "sim/run_simulation.h"
#include "ui/platform/platform.h"
#include "ui/shell/session.h"
#include "ui/slopeview/install_slopeview.h"
#include "ui/slopeview/slope_profile_view.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

namespace vexa {
namespace {

// Answers nothing: the runs below show no message box.
class BenchPlatform : public Platform
{
  public:
    void setClipboardText(const QString&) override {}
    QString clipboardText() override { return {}; }
    void setClipboardImage(const QImage&) override {}
    void showHelpContents() override {}
    void showHelpSearch() override {}
    void showHelpTopic(int) override {}
    void processPendingEvents() override { QCoreApplication::processEvents(); }
    QSize screenSize() override { return {1600, 1000}; }

  protected:
    MessageButton showMessage(const MessageRequest&) override { return MessageButton::No; }
    std::optional<QString> showOpenDialog(const FileDialogRequest&) override { return {}; }
    std::optional<QString> showSaveDialog(const FileDialogRequest&) override { return {}; }
    std::optional<PrintSetup> showPrintDialog(const PrintRequest&) override { return {}; }
};

BenchPlatform& platform()
{
    static BenchPlatform p;
    return p;
}

Session& session()
{
    static Session* s = [] {
        auto* created = new Session(platform());
        installSlopeViewScreens(*created);
        std::string bytes;
        const std::string path = VEXA_EXAMPLES_DIR "/mountain_slope_long.dat";
        if (!readWholeFile(path, bytes).ok() ||
            !readCurrentInputFile(bytes, created->project).ok()) {
            std::cerr << "cannot read " << path << "\n";
            std::exit(1);
        }
        SlopeProject& p = created->project;
        p.currentPath = path;
        sim::makeCellsFromTexts(p);
        return created;
    }();
    return *s;
}

RunSettings settingsFor(int rocks)
{
    RunSettings s;
    s.numberOfRocks = rocks;
    s.startXVelocity = 1;
    s.startYVelocity = -1;
    s.rockDensity = 165;
    s.shape = "Spherical";
    s.diameter = 1;
    s.startingCellNumber = 1;
    s.endingCellNumber = static_cast<double>(session().project.cellCount());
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
    double sum = 0;
    long long points = 0;
};

enum class Observer { None, PathSink, SlopeView };

void runOnce(benchmark::State& state, Observer kind)
{
    Session& s = session();
    const RunSettings settings = settingsFor(static_cast<int>(state.range(0)));
    auto* view = s.screenAs<frmSlopeProfile>("frmSlopeProfile");
    const bool withView = kind == Observer::SlopeView;
    if (!withView)
        view->hide();
    for (auto _ : state) {
        sim::Lcg24Random random;
        RunResults results;
        sim::RunSummary summary;
        if (kind == Observer::SlopeView) {
            SlopeViewObserver observer(s, view);
            summary = sim::runSimulation(s.project, settings, observer, random, results);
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
    }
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
void BM_RunThroughSlopeView(benchmark::State& state)
{
    runOnce(state, Observer::SlopeView);
}

BENCHMARK(BM_RunWithoutView)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunWithPathPointsOnly)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunThroughSlopeView)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vexa

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
