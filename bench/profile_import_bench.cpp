// The DXF profile import on a drawing of one straight LWPOLYLINE of 2.7 million
// vertices (about 60 MB), with --merge: its time and the process's peak memory (the
// import holds the points, never the file's lines). And Douglas-Peucker on a noisy
// survey of as many points.
#include "import/profile_import.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

// The drawing in the temporary folder while the benchmark runs.
struct BigDrawing
{
    explicit BigDrawing(long vertices)
    {
        std::ofstream out(path, std::ios::binary);
        out << "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n5\n2F\n8\nGROUND\n90\n"
            << vertices << "\n70\n0\n";
        for (long i = 0; i < vertices; ++i)
            out << " 10\n" << i << "\n 20\n" << 3000000 - i << "\n";
        out << "0\nENDSEC\n0\nEOF\n";
    }
    ~BigDrawing() { fs::remove(path); }
    const std::string path = (fs::temp_directory_path() / "vexa_bench_section.dxf").string();
};

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_ImportLargeDxfWithMerge(benchmark::State& state)
{
    const BigDrawing drawing(state.range(0));
    vexa::ProfileImportRequest request;
    request.profilePath = drawing.path;
    request.cleaning.merge = true;
    request.wholeImport = {std::string("1"), std::string(".8"), std::string(".3")};
    for (auto _ : state) {
        const vexa::ProfileImport imported = vexa::importProfile(request);
        if (!imported.ok() || imported.cells.size() != 1)
            state.SkipWithError(imported.error.c_str());
        benchmark::DoNotOptimize(imported.cells.data());
    }
    state.counters["file_MB"] = static_cast<double>(fs::file_size(request.profilePath)) / 1e6;
    state.counters["peak_RSS_MB"] = peakMegabytes();
}
BENCHMARK(BM_ImportLargeDxfWithMerge)->Arg(2'700'000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SimplifyNoisySurvey(benchmark::State& state)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> noise(-0.05, 0.05);
    vexa::ProfileReading survey;
    for (long i = 0; i < state.range(0); ++i)
        survey.points.push_back(
            {i * 0.01, 1000 - i * 0.005 + noise(random), 0, 0, static_cast<std::uint32_t>(i + 1)});
    vexa::CleaningOptions options;
    options.simplify = 0.25;
    for (auto _ : state) {
        const vexa::ProfileReading simplified = vexa::cleanProfile(survey, "s.csv", options);
        benchmark::DoNotOptimize(simplified.points.data());
    }
}
BENCHMARK(BM_SimplifyNoisySurvey)->Arg(400)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
