// The rocks' own records of a 32,767-rock road-cut run: its time and its peak memory
// without them, with rocks.csv, and with rocks.csv, the CSV tables and the JSON document,
// on the program's generator and on the 64-bit streams over 1 and 15 threads.
// Each run is a child process of its own, so that its peak resident size (the counter
// peak_MB) is its own and not the largest of the whole benchmark program.
#include "child_run.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

void BM_RoadCutRecords(benchmark::State& state)
{
    const fs::path dir =
        fs::temp_directory_path() / ("vexa-records-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::vector<std::string> args = {VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat",
                                     "--rocks",
                                     "32767",
                                     "--diameter",
                                     "2",
                                     "--quiet",
                                     "--results",
                                     (dir / "r.vxa").string()};
    if (state.range(0) >= 1)
        args.insert(args.end(), {"--rocks-csv", (dir / "rocks.csv").string()});
    if (state.range(0) >= 2)
        args.insert(args.end(),
                    {"--csv", (dir / "csv").string(), "--json", (dir / "r.json").string()});
    if (state.range(1) > 0)
        args.insert(args.end(),
                    {"--generator", "xoshiro", "--threads", std::to_string(state.range(1))});
    double peak = 0;
    for (auto _ : state) {
        peak = runInChild(args);
        if (peak < 0) {
            state.SkipWithError("vexa-run failed");
            break;
        }
    }
    state.counters["peak_MB"] = peak;
    fs::remove_all(dir);
}

} // namespace

// First argument 0: results file only; 1: and rocks.csv; 2: and the CSV tables and the
// JSON document. Second: 0 the program's generator, else the streams on so many threads.
BENCHMARK(BM_RoadCutRecords)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 15}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
