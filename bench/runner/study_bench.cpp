// A study of 16 variants of the road-cut example (sizes, shapes, densities, velocities)
// of 1,000 and of 32,767 rocks each, run with one worker and with one worker per core.
// Each variant's two files are written, flushed to the disk, by its worker.
#include "app/runner/runner.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

const char* const kRows[] = {
    ",,,0.5,,",
    ",,,1,,",
    ",,,2,,",
    ",,,3,,",
    ",,Cylindrical,1,2,",
    ",,Cylindrical,2,4,",
    ",,Discoidal,2,,0.5",
    ",,Discoidal,3,,1",
    "2,,,2,,",
    "5,,,2,,",
    ",150,,2,,",
    ",180,,2,,",
    "0.5,,,2,,",
    ",170,,1.5,,",
    ",,,2.5,,",
    "3,160,,1,,",
};

struct StudyFolder
{
    explicit StudyFolder(int rocks)
    {
        std::string pattern = (fs::temp_directory_path() / "vexa-study-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir = pattern;
        fs::copy_file(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat", dir / "road.dat");
        std::ofstream study(dir / "study.csv");
        study << "input,rocks,vx,density,shape,diameter,length,thickness\n";
        for (const char* row : kRows)
            study << "road.dat," << rocks << "," << row << "\n";
    }
    ~StudyFolder() { fs::remove_all(dir); }
    fs::path dir;
};

void BM_Study16Variants(benchmark::State& state)
{
    StudyFolder folder(static_cast<int>(state.range(1)));
    const std::vector<std::string> args = {"--study",
                                           (folder.dir / "study.csv").string(),
                                           "--out",
                                           (folder.dir / "out").string(),
                                           "--quiet",
                                           "--jobs",
                                           std::to_string(state.range(0))};
    for (auto _ : state) {
        std::ostringstream out, err;
        if (vexa::runner::runVexaRun(args, out, err) != vexa::runner::ExitDone) {
            state.SkipWithError(err.str().c_str());
            break;
        }
    }
    state.counters["variants"] = static_cast<double>(std::size(kRows));
}

} // namespace

BENCHMARK(BM_Study16Variants)
    ->ArgsProduct({{1, static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))},
                   {1000, 32767}})
    ->ArgNames({"jobs", "rocks"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
