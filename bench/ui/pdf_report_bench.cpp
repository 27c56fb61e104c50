// Drawing the whole PDF report of a run of the long mountain slope (24 cells, three
// analysis points): both passes, every chart, the profile with its paths.
#include "bench_platform.h"
#include "io/input_file_reader.h"
#include "io/run_checks.h"
#include "io/safe_write.h"
#include "io/text_report.h"
#include "model/run_settings.h"
#include "sim/project_cells.h"
#include "sim/random_source.h"
#include "sim/run_simulation.h"
#include "ui/report/pdf_report.h"
#include "ui/slopeview/path_capture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

namespace vexa {
namespace {

void BM_PdfReportOfARun(benchmark::State& state)
{
    SlopeProject project;
    std::string bytes;
    const std::string path = VEXA_EXAMPLES_DIR "/mountain_slope_long.dat";
    if (!readWholeFile(path, bytes).ok() || !readCurrentInputFile(bytes, project).ok()) {
        state.SkipWithError("cannot read the example");
        return;
    }
    project.currentPath = path;
    sim::makeCellsFromTexts(project);
    RunSettingTexts texts = defaultRunSettingTexts(UnitSystem::US, project.cellCount());
    texts.numberOfRocks = std::to_string(state.range(0));
    texts.diameter = "2";
    const RunSettings settings = runSettingsFrom(texts);
    sim::RunObserver none;
    PathCaptureObserver capture(project, none);
    sim::Lcg24Random random;
    PdfReportContent content;
    if (sim::runSimulation(project, settings, capture, random, content.results).outcome !=
        sim::RunOutcome::Completed) {
        state.SkipWithError("the run did not complete");
        return;
    }
    content.texts = reportTextsForRun(project, texts, settings);
    content.profile = capture.printedInput();
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray pdf = pdfReportBytes(content);
        size = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["pdf_bytes"] = static_cast<double>(size);
}

BENCHMARK(BM_PdfReportOfARun)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vexa

int main(int argc, char** argv)
{
    return vexa::runDesktopBenchmarks(argc, argv);
}
