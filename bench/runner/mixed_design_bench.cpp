// A design with variability on the road cut (examples/designs/road_cut_mixed_rocks.toml:
// two rock classes, two seeders, coefficients drawn per impact) at a million rocks on the
// 64-bit streams: time per rock and peak memory, with and without rocks.csv. Each run is a
// child process, so that its peak resident size (peak_MB) is its own.
#include "child_run.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

void BM_MixedDesign(benchmark::State& state)
{
    const fs::path dir =
        fs::temp_directory_path() / ("vexa-mixed-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const long rocks = state.range(0);
    std::vector<std::string> args = {VEXA_EXAMPLES_DIR "/designs/road_cut_mixed_rocks.toml",
                                     "--rocks",
                                     std::to_string(rocks),
                                     "--generator",
                                     "xoshiro",
                                     "--threads",
                                     std::to_string(state.range(1)),
                                     "--quiet"};
    if (state.range(2))
        args.insert(args.end(), {"--rocks-csv", (dir / "rocks.csv").string()});
    double peak = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        peak = runInChild(args);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (peak < 0) {
            state.SkipWithError("vexa-run failed");
            break;
        }
    }
    state.counters["peak_MB"] = peak;
    state.counters["us_per_rock"] = seconds * 1e6 / static_cast<double>(rocks);
    fs::remove_all(dir);
}

} // namespace

// Rocks; threads; 1: with rocks.csv.
BENCHMARK(BM_MixedDesign)
    ->ArgsProduct({{1000000}, {1, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK_MAIN();
