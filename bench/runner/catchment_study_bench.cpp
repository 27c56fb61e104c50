// A catchment study of 1,000 variants (the road cut with its ditch reshaped at the toe:
// 50 widths, 2 floors, 10 rock sizes) at 5,000 rocks each with --summary-only, by the
// number of workers; the time per variant is the counter "per_variant".
#include "app/runner/runner.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr int kVariants = 1000;

struct CatchmentStudy
{
    CatchmentStudy()
    {
        std::string pattern = (fs::temp_directory_path() / "vexa-catchment-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir = pattern;
        fs::copy_file(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat", dir / "road.dat");
        std::ofstream study(dir / "study.csv");
        study << "input,rocks,diameter,toe-cell,ditch-width,ditch-slope,road-width,"
                 "point-at-shoulder\n";
        for (const char* slope : {"flat", "4"})
            for (int size = 1; size <= 10; ++size)
                for (int width = 1; width <= 50; ++width)
                    study << "road.dat,5000," << 0.5 * size << ",7," << width << "," << slope
                          << ",20,1\n";
    }
    ~CatchmentStudy() { fs::remove_all(dir); }
    fs::path dir;
};

void BM_CatchmentStudy1000Variants(benchmark::State& state)
{
    static CatchmentStudy study;
    const std::vector<std::string> args = {"--study",        (study.dir / "study.csv").string(),
                                           "--out",          (study.dir / "out").string(),
                                           "--summary-only", "--quiet",
                                           "--jobs",         std::to_string(state.range(0))};
    for (auto _ : state) {
        std::ostringstream out, err;
        if (vexa::runner::runVexaRun(args, out, err) != vexa::runner::ExitDone) {
            state.SkipWithError(err.str().c_str());
            break;
        }
    }
    state.counters["per_variant"] = benchmark::Counter(
        static_cast<double>(kVariants),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_CatchmentStudy1000Variants)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK_MAIN();
