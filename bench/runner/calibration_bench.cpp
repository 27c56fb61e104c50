// A larger recovery: the quarry floor's normal and tangential coefficients and roughness
// fitted from 5,000-rock runs. The observations are the stops of a run with known values
// on another seed; the fit starts away from them. Counters: the fitted values, whether
// each known value lies in its reported range (1) or not (0), the evaluations and the
// best distance.
#include "app/runner/calibration_run.h"
#include "app/runner/calibration_search.h"
#include "app/runner/runner_design.h"
#include "io/exact_number_text.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using namespace vexa;
using namespace vexa::runner;

struct Known
{
    const char* coefficient;
    double low, high, start, truth;
};
constexpr Known kKnown[] = {
    {"normal", 0.05, 0.6, 0.5, 0.3},
    {"tangential", 0.6, 0.98, 0.7, 0.85},
    {"roughness", 0.0, 1.5, 1.2, 0.5},
};

void put(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string design(const std::string& observations, int seed, bool atTruth)
{
    std::string t = "[slope]\ninput = \"" VEXA_EXAMPLES_DIR "/quarry_face_bench.dat\"\n"
                    "[run]\nrocks = 5000\ndiameter = 0.6\nseed = " + std::to_string(seed) +
                    "\n[calibration]\nobservations = \"" + observations +
                    "\"\nevaluations = 150\nmargin = 0.1\n";
    for (const Known& k : kKnown) {
        char p[200];
        std::snprintf(p, sizeof p,
                      "[[calibration.parameter]]\ncoefficient = \"%s\"\ncells = [8, 9]\n"
                      "min = %g\nmax = %g\nstart = %g\n",
                      k.coefficient, k.low, k.high, atTruth ? k.truth : k.start);
        t += p;
    }
    return t;
}

void prepare(const std::string& path, CalibrationProblem& problem)
{
    std::string error;
    std::optional<RunnerOptions> options = parseRunnerOptions({path}, error);
    std::ostringstream err;
    RunnerOptions run;
    if (!options || applyDesignFile({path}, *options, err) != 0 ||
        prepareCalibration(*options, problem, run, err, nullptr) != 0) {
        std::fprintf(stderr, "%s%s\n", error.c_str(), err.str().c_str());
        std::abort();
    }
}

void BM_RecoverThreeCoefficients(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vexa-calibration-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string observations = (folder / "seen.csv").string();
    put(observations, "kind,x\nstop,40\n");
    put((folder / "truth.toml").string(), design(observations, 11, true));
    CalibrationProblem truth;
    prepare((folder / "truth.toml").string(), truth);
    std::vector<double> values;
    for (const Known& k : kKnown)
        values.push_back(k.truth);
    std::string csv = "kind,x\n";
    for (double x : simulate(truth, values).samples.stopX)
        csv += "stop," + exactNumberText(x) + "\n";
    put(observations, csv);
    put((folder / "fit.toml").string(), design(observations, 5, false));
    CalibrationProblem fit;
    prepare((folder / "fit.toml").string(), fit);

    CalibrationOutcome outcome;
    for (auto _ : state)
        outcome = calibrate(fit, {}, nullptr);
    for (size_t i = 0; i < std::size(kKnown); ++i) {
        const std::string name = kKnown[i].coefficient;
        state.counters[name] = outcome.fitted[i];
        state.counters[name + "_in_range"] =
            outcome.ranges[i].low <= kKnown[i].truth && kKnown[i].truth <= outcome.ranges[i].high;
        state.counters[name + "_low"] = outcome.ranges[i].low;
        state.counters[name + "_high"] = outcome.ranges[i].high;
    }
    state.counters["evaluations"] = outcome.evaluations;
    state.counters["distance"] = outcome.best.distance;
    state.counters["threads"] = fit.streams.threads;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RecoverThreeCoefficients)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
