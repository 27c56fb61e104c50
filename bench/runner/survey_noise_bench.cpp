// Survey noise as roughness: the retention (rocks stopped before the analysis point
// behind the ditch) of a clean six-cell ditch section, of a survey of it of 400 points
// with up to 5 cm of noise, and of that survey simplified with --simplify. The counters
// are the percentages; each run is 2,000 one-metre rocks with the default seed.
#include "app/runner/runner.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const double kDitch[][2] = {{0, 110}, {60, 30}, {80, 20}, {85, 10}, {90, 10}, {95, 15}, {140, 15}};

struct Sections
{
    Sections()
    {
        std::string pattern = (fs::temp_directory_path() / "vexa-noise-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir = pattern;
        std::ofstream clean(dir / "clean.csv");
        for (const auto& p : kDitch)
            clean << p[0] << "," << p[1] << "\n";
        std::ofstream noisy(dir / "noisy.csv");
        std::mt19937 random(7);
        std::uniform_real_distribution<double> noise(-0.05, 0.05);
        for (int i = 0; i < 400; ++i) {
            const double x = 140.0 * i / 399;
            size_t k = 1;
            while (k + 1 < std::size(kDitch) && kDitch[k][0] < x)
                ++k;
            const double t = (x - kDitch[k - 1][0]) / (kDitch[k][0] - kDitch[k - 1][0]);
            const double y = kDitch[k - 1][1] + t * (kDitch[k][1] - kDitch[k - 1][1]) +
                             (i == 0 || i == 399 ? 0 : noise(random));
            char line[64];
            std::snprintf(line, sizeof line, "%.4f,%.4f\n", x, y);
            noisy << line;
        }
    }
    ~Sections() { fs::remove_all(dir); }
    fs::path dir;
};

// The percentage of the rocks that stop before the analysis point at X = 100.
double retention(const fs::path& profile, const std::vector<std::string>& extra,
                 benchmark::State& state)
{
    std::vector<std::string> args{"--import",     profile.string(),
                                  "--roughness",  "1",
                                  "--tangential", ".9",
                                  "--normal",     ".5",
                                  "--units",      "Metric",
                                  "--start-zone", "110,105",
                                  "--points",     "100",
                                  "--rocks",      "2000",
                                  "--diameter",   "1",
                                  "--vx",         "1",
                                  "--vy",         "-1"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    if (vexa::runner::runVexaRun(args, out, err) != vexa::runner::ExitDone) {
        state.SkipWithError(err.str().c_str());
        return 0;
    }
    const std::string text = out.str();
    const std::string label = "Total Rocks Passing Analysis Point:";
    const size_t at = text.find(label);
    const int passing = at == std::string::npos ? 0 : std::atoi(text.c_str() + at + label.size());
    return 100.0 * (2000 - passing) / 2000;
}

void BM_RetentionOfSurveyedDitch(benchmark::State& state)
{
    const Sections sections;
    double clean = 0, noisy = 0, simplified = 0;
    for (auto _ : state) {
        clean = retention(sections.dir / "clean.csv", {}, state);
        noisy = retention(sections.dir / "noisy.csv", {}, state);
        simplified = retention(sections.dir / "noisy.csv", {"--simplify", "0.25"}, state);
    }
    state.counters["clean_pct"] = clean;
    state.counters["noisy_pct"] = noisy;
    state.counters["simplified_pct"] = simplified;
}
BENCHMARK(BM_RetentionOfSurveyedDitch)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
