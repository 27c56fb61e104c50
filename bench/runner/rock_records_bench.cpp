// The rocks' own records of a 32,767-rock road-cut run: its time and its peak memory
// without them, with rocks.csv, and with rocks.csv, the CSV tables and the JSON document.
// Each run is a child process of its own, so that its peak resident size (the counter
// peak_MB) is its own and not the largest of the whole benchmark program.
#include "app/runner/runner.h"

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

// The child's peak resident size in MB, or -1 when it failed.
double runInChild(const std::vector<std::string>& args)
{
    const pid_t child = fork();
    if (child == 0) {
        std::ostringstream out, err;
        _exit(vexa::runner::runVexaRun(args, out, err) == vexa::runner::ExitDone ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kB on Linux
}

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

// 0: results file only; 1: and rocks.csv; 2: and the CSV tables and the JSON document.
BENCHMARK(BM_RoadCutRecords)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
