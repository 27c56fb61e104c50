// A larger recovery: three coefficients of a cliff over a talus apron and a gentle runout
// (the apron's normal coefficient and roughness, the runout's normal coefficient) fitted
// from 5,000-rock runs. The observations are the stops of a run with known values on
// another seed and the mean velocity and bounce height at the apron's foot; the fit
// starts away from them. Counters: the fitted values, whether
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
    const char* name;
    const char* coefficient;
    const char* cells;
    double low, high, start, truth;
};
constexpr Known kKnown[] = {
    {"apron_normal", "normal", "2", 0.05, 0.8, 0.6, 0.3},
    {"apron_roughness", "roughness", "2", 0.0, 2.0, 1.4, 0.6},
    {"runout_normal", "normal", "[3, 4]", 0.05, 0.8, 0.5, 0.25},
};

constexpr const char* kSlope =
    "\"Metric\",4,38,\"\",\"\",70,95,\"A cliff over a talus apron and a gentle runout\"\r\n"
    "0.3,0.85,0.35,0,100,10,60\r\n0.5,0.8,0.3,10,60,40,40\r\n"
    "0.5,0.75,0.25,40,40,80,30\r\n0.5,0.7,0.2,80,30,200,28\r\n";

void put(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string design(const std::string& slope, const std::string& observations, int seed,
                   bool atTruth)
{
    std::string t = "[slope]\ninput = \"" + slope +
                    "\"\n"
                    "[run]\nrocks = 5000\ndiameter = 1\nseed = " +
                    std::to_string(seed) + "\n[calibration]\nobservations = \"" + observations +
                    "\"\nevaluations = 150\npoint-weight = 500\n";
    for (const Known& k : kKnown) {
        char p[200];
        std::snprintf(p, sizeof p,
                      "[[calibration.parameter]]\ncoefficient = \"%s\"\ncells = %s\n"
                      "min = %g\nmax = %g\nstart = %g\n",
                      k.coefficient, k.cells, k.low, k.high, atTruth ? k.truth : k.start);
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
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("vexa-calibration-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string slope = (folder / "apron.dat").string();
    put(slope, kSlope);
    const std::string observations = (folder / "seen.csv").string();
    put(observations, "kind,x\nstop,40\n");
    put((folder / "truth.toml").string(), design(slope, observations, 11, true));
    CalibrationProblem truth;
    prepare((folder / "truth.toml").string(), truth);
    std::vector<double> values;
    for (const Known& k : kKnown)
        values.push_back(k.truth);
    const RunResults seen = simulate(truth, values);
    std::string csv = "kind,x,value,count\n";
    for (double x : seen.samples.stopX)
        csv += "stop," + exactNumberText(x) + ",,\n";
    // The velocities and bounce heights seen at the apron's foot (the analysis point).
    const PointSamples& floor = seen.samples.point[1];
    for (const auto* values : {&floor.velocity, &floor.bounce}) {
        double sum = 0;
        for (double v : *values)
            sum += v;
        csv += std::string(values == &floor.velocity ? "velocity" : "bounce") + ",38," +
               exactNumberText(sum / static_cast<double>(values->size())) + "," +
               std::to_string(values->size()) + "\n";
    }
    put(observations, csv);
    put((folder / "fit.toml").string(), design(slope, observations, 5, false));
    CalibrationProblem fit;
    prepare((folder / "fit.toml").string(), fit);

    CalibrationOutcome outcome;
    for (auto _ : state)
        outcome = calibrate(fit, {}, nullptr);
    for (size_t i = 0; i < std::size(kKnown); ++i) {
        const std::string name = kKnown[i].name;
        state.counters[name] = outcome.fitted[i];
        state.counters[name + "_in_range"] =
            outcome.ranges[i].low <= kKnown[i].truth && kKnown[i].truth <= outcome.ranges[i].high;
        state.counters[name + "_low"] = outcome.ranges[i].low;
        state.counters[name + "_high"] = outcome.ranges[i].high;
    }
    state.counters["evaluations"] = outcome.evaluations;
    state.counters["distance"] = outcome.best.distance;
    state.counters["start_distance"] = outcome.startDistance;
    state.counters["fresh_distance"] = outcome.freshDistance;
    state.counters["known_distance"] = evaluate(fit, values).distance;
    state.counters["threads"] = fit.streams.threads;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RecoverThreeCoefficients)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
