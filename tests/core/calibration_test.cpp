// Calibration: the distances, the recovery of known coefficients from observations that
// VEXA made with another seed, the calibrated design file run again, and bad inputs.
#include "analysis/sample_distance.h"
#include "app/runner/calibration_run.h"
#include "app/runner/calibration_search.h"
#include "app/runner/runner_design.h"
#include "app/runner/runner_road.h"
#include "io/exact_number_text.h"

#include "core/input_file_temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

namespace vexa::runner {
namespace {

using testing::putBytes;
using testing::TempDir;

const std::string kSlope = VEXA_TEST_DATA_DIR "/calibration/apron.dat";

TEST(SampleDistance, KnownValues)
{
    struct Row
    {
        std::vector<double> a, b;
        double w1, cvm;
    };
    const Row rows[] = {
        {{0, 1}, {0, 2}, 0.5, 0.25 / 4}, {{0, 1, 2}, {3, 4, 5}, 3.0, 19.0 / 54},
        {{1, 1}, {1}, 0.0, 0.0},         {{0}, {1}, 1.0, 0.5},
        {{0, 10}, {0, 10}, 0.0, 0.0},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(analysis::wasserstein1(r.a, r.b), r.w1);
        EXPECT_DOUBLE_EQ(analysis::wasserstein1(r.b, r.a), r.w1);
        EXPECT_DOUBLE_EQ(analysis::cramerVonMises(r.a, r.b), r.cvm);
    }
    const std::vector<double> sorted{1, 2, 2, 3};
    EXPECT_DOUBLE_EQ(analysis::shareAbove(sorted, 2), 0.25);
    EXPECT_DOUBLE_EQ(analysis::shareAbove(sorted, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(analysis::shareAbove(sorted, 3), 0.0);
}

struct Parameter
{
    const char* coefficient;
    const char* cells; // as the file writes them
    double low, high, start, truth;
};

std::string designText(const std::string& observations, int rocks, int seed,
                       const std::string& calibration, const std::vector<Parameter>& parameters,
                       bool atTruth)
{
    std::string t = "[slope]\ninput = \"" + kSlope + "\"\n[run]\nrocks = " + std::to_string(rocks) +
                    "\nseed = " + std::to_string(seed) +
                    "\ndiameter = 1\n[calibration]\nobservations = \"" + observations + "\"\n" +
                    calibration + "\n[calibration.groups]\nrunout = [3, 4]\n";
    for (const Parameter& p : parameters) {
        char line[256];
        std::snprintf(line, sizeof line,
                      "[[calibration.parameter]]\ncoefficient = \"%s\"\ncells = %s\nmin = %.17g\n"
                      "max = %.17g\nstart = %.17g\n",
                      p.coefficient, p.cells, p.low, p.high, atTruth ? p.truth : p.start);
        t += line;
    }
    return t;
}

int prepare(const std::string& designPath, CalibrationProblem& problem, std::string& messages)
{
    std::string error;
    std::optional<RunnerOptions> options = parseRunnerOptions({designPath}, error);
    std::ostringstream err;
    int status = options ? applyDesignFile({designPath}, *options, err) : ExitRefused;
    RunnerOptions run;
    if (status == ExitDone)
        status = prepareCalibration(*options, problem, run, err, nullptr);
    messages = error + err.str();
    return status;
}

// What the site shows, made by VEXA from the true values.
std::string observationsOf(const CalibrationProblem& truth, const std::vector<double>& values,
                           const std::string& kinds)
{
    const RunResults results = simulate(truth, values);
    const Evaluation e = measure(truth, results);
    std::string csv = "kind,x,value,count,weight,release\n";
    if (kinds.find("released") != std::string::npos) {
        // Trial rolls: each release point its own run, its start zone the slope's Y there.
        for (size_t g = 0; g < truth.releaseY.size(); ++g) {
            CalibrationProblem from = truth;
            from.project.specifications.initialYTop = truth.releaseY[g];
            from.project.specifications.initialYBase = truth.releaseY[g];
            for (double x : simulate(from, values).samples.stopX)
                csv += "stop," + exactNumberText(x) + ",,,," +
                       exactNumberText(truth.observations.released[g].release) + "\n";
        }
    }
    if (kinds.find("stop ") != std::string::npos || kinds == "stop") {
        for (double x : results.samples.stopX)
            csv += "stop," + exactNumberText(x) + ",,,\n";
    }
    if (kinds.find("share") != std::string::npos) {
        for (double x : {45.0, 50.0, 55.0, 60.0, 65.0, 70.0, 80.0})
            csv += "share," + exactNumberText(x) + "," +
                   exactNumberText(analysis::shareAbove(e.runout, x)) + ",,2\n";
    }
    if (kinds.find("point") != std::string::npos) {
        const PointSamples& p = results.samples.point[1];
        const auto mean = [](const std::vector<double>& v) {
            return std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
        };
        csv += "velocity,38," + exactNumberText(mean(p.velocity)) + "," +
               std::to_string(p.velocity.size()) + ",\n";
        csv += "bounce,38," + exactNumberText(mean(p.bounce)) + "," +
               std::to_string(p.bounce.size()) + ",\n";
    }
    return csv;
}

struct RecoveryCase
{
    const char* name;
    const char* kinds;
    const char* calibration; // the table's other keys
    std::vector<Parameter> parameters;
};

// Observations from the true values on seed 11 are fitted on seed 5 from a wrong start:
// each true value must lie in the reported range (the default margin), and the fit must
// have come nearer.
TEST(Calibration, RecoversKnownCoefficients)
{
    const RecoveryCase cases[] = {
        {"stops, Wasserstein",
         "stop",
         "evaluations = 60",
         {{"normal", "3", 0.05, 0.8, 0.55, 0.25}}},
        {"stops and point values, Cramer-von Mises, Nelder-Mead",
         "stop point",
         "distance = \"cramer-von-mises\"\nmethod = \"nelder-mead\"\nevaluations = 80",
         {{"normal", "2", 0.05, 0.8, 0.6, 0.3}, {"normal", "3", 0.05, 0.8, 0.55, 0.25}}},
        {"shares", "share", "evaluations = 60", {{"normal", "2", 0.05, 0.8, 0.15, 0.35}}},
        {"point values", "point", "evaluations = 60", {{"normal", "2", 0.05, 0.8, 0.6, 0.3}}},
        {"trial rolls from two release points",
         "released",
         "evaluations = 60",
         {{"normal", "2", 0.05, 0.8, 0.6, 0.3}}},
        {"every kind, BOBYQA",
         "stop share point",
         "evaluations = 100\nshare-weight = 20",
         {{"normal", "\"runout\"", 0.05, 0.8, 0.6, 0.3}, {"roughness", "[2]", 0.0, 2.0, 1.4, 0.6}}},
    };
    for (const RecoveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string observations = dir.file("seen.csv");
        putBytes(observations, "kind,x,release\nstop,100,5\nstop,100,20\n");
        putBytes(dir.file("truth.toml"),
                 designText(observations, 500, 11, c.calibration, c.parameters, true));
        CalibrationProblem truth;
        std::string messages;
        ASSERT_EQ(prepare(dir.file("truth.toml"), truth, messages), ExitDone) << messages;
        std::vector<double> truthValues, startValues;
        for (const Parameter& p : c.parameters) {
            truthValues.push_back(p.truth);
            startValues.push_back(p.start);
        }
        putBytes(observations, observationsOf(truth, truthValues, c.kinds));

        putBytes(dir.file("fit.toml"),
                 designText(observations, 500, 5, c.calibration, c.parameters, false));
        CalibrationProblem fit;
        ASSERT_EQ(prepare(dir.file("fit.toml"), fit, messages), ExitDone) << messages;
        const CalibrationOutcome outcome = calibrate(fit, {}, nullptr);
        ASSERT_EQ(outcome.fitted.size(), c.parameters.size());
        EXPECT_LT(outcome.best.distance, outcome.startDistance);
        for (size_t i = 0; i < c.parameters.size(); ++i) {
            const Parameter& p = c.parameters[i];
            SCOPED_TRACE(std::string(p.coefficient) + " fitted " +
                         std::to_string(outcome.fitted[i]) + " range " +
                         std::to_string(outcome.ranges[i].low) + " to " +
                         std::to_string(outcome.ranges[i].high) + " best " +
                         std::to_string(outcome.best.distance) + " start " +
                         std::to_string(outcome.startDistance) + " fresh " +
                         std::to_string(outcome.freshDistance));
            EXPECT_LE(outcome.ranges[i].low, p.truth);
            EXPECT_GE(outcome.ranges[i].high, p.truth);
            EXPECT_LE(outcome.ranges[i].low, outcome.fitted[i]);
            EXPECT_GE(outcome.ranges[i].high, outcome.fitted[i]);
            EXPECT_LT(std::fabs(outcome.fitted[i] - p.truth), std::fabs(p.start - p.truth));
            // The observations tell something: the range is narrower than the bounds.
            EXPECT_LT(outcome.ranges[i].high - outcome.ranges[i].low, p.high - p.low);
        }
    }
}

// The runner's whole road: a design file with [calibration] run plainly calibrates, writes
// its files, and the calibrated design file (its barrier too) gives the reported best
// distance again.
TEST(Calibration, CalibratedDesignGivesTheBestDistanceAgain)
{
    TempDir dir;
    const std::vector<Parameter> parameters = {{"normal", "\"runout\"", 0.05, 0.6, 0.5, 0.25},
                                               {"tangential", "[3, 4]", 0.5, 0.95, 0.9, 0.72}};
    const std::string observations = dir.file("seen.csv");
    putBytes(observations, "kind,x\nstop,100\n");
    putBytes(dir.file("truth.toml"), designText(observations, 300, 11, "", parameters, true));
    CalibrationProblem truth;
    std::string messages;
    ASSERT_EQ(prepare(dir.file("truth.toml"), truth, messages), ExitDone) << messages;
    putBytes(observations, observationsOf(truth, {0.25, 0.72}, "stop point"));
    // A wall across the runout stays in every run and in the calibrated design.
    putBytes(dir.file("site.toml"),
             designText(observations, 300, 5, "evaluations = 40", parameters, false) +
                 "[[barrier]]\nname = \"bund\"\nkind = \"wall\"\nx = 70\nheight = 1.5\n"
                 "normal = 0.3\ntangential = 0.7\n");

    std::ostringstream out, err;
    ASSERT_EQ(runVexaRun({dir.file("site.toml")}, out, err), ExitDone) << err.str();
    EXPECT_NE(err.str().find("evaluations, best distance"), std::string::npos) << err.str();
    const std::string summary = out.str();
    const std::string label = "Best distance: ";
    const size_t at = summary.find(label);
    ASSERT_NE(at, std::string::npos) << summary;
    const std::string reported =
        summary.substr(at + label.size(), summary.find(' ', at + label.size()) - at - label.size());

    std::string error;
    const std::string calibrated = dir.file("site-calibrated.toml");
    std::optional<RunnerOptions> options = parseRunnerOptions({calibrated}, error);
    ASSERT_TRUE(options) << error;
    ASSERT_EQ(applyDesignFile({calibrated}, *options, err), ExitDone) << err.str();
    EXPECT_FALSE(options->designCalibrates);
    ASSERT_EQ(options->barriers.size(), 1u);
    EXPECT_EQ(options->barriers[0].name, "bund");
    RunnerRun run;
    openCheckAndRun(*options, err, {}, run);
    ASSERT_EQ(run.status, ExitDone) << err.str();
    CalibrationProblem site;
    ASSERT_EQ(prepare(dir.file("site.toml"), site, messages), ExitDone) << messages;
    EXPECT_EQ(exactNumberText(measure(site, run.results).distance), reported);

    std::ifstream png(dir.file("site-runout.png"), std::ios::binary);
    std::string signature(8, '\0');
    png.read(signature.data(), 8);
    EXPECT_EQ(signature, std::string("\x89PNG\r\n\x1a\n", 8));

    // --calibrate takes the same file; --quiet leaves the summary out.
    std::ostringstream quietOut, quietErr;
    EXPECT_EQ(runVexaRun({"--calibrate", dir.file("site.toml"), "--quiet"}, quietOut, quietErr),
              ExitDone)
        << quietErr.str();
    EXPECT_EQ(quietOut.str(), "");
}

TEST(Calibration, RefusesBadInputsSayingWhere)
{
    const std::string good = "[[calibration.parameter]]\ncoefficient = \"normal\"\ncells = 3\n"
                             "min = 0.1\nmax = 0.5\nstart = 0.3\n";
    struct Row
    {
        const char* name;
        std::string calibration; // after [calibration] observations = ...
        std::string csv;
        std::vector<std::string> extraArgs;
        std::string message;
    };
    const Row rows[] = {
        {"unknown coefficient",
         "[[calibration.parameter]]\ncoefficient = \"norml\"\ncells = 3\n"
         "min = 0.1\nmax = 0.5\nstart = 0.3\n",
         "kind,x\nstop,100\n",
         {},
         "(calibration.parameter.coefficient): 'norml' is not normal"},
        {"cell beyond the slope",
         "[[calibration.parameter]]\ncoefficient = \"normal\"\ncells = 9\n"
         "min = 0.1\nmax = 0.5\nstart = 0.3\n",
         "kind,x\nstop,100\n",
         {},
         "cell 9 is not a cell of the slope (1 to 4)"},
        {"bounds the wrong way",
         "[[calibration.parameter]]\ncoefficient = \"tangential\"\ncells = 3\n"
         "min = 0.5\nmax = 0.4\nstart = 0.45\n",
         "kind,x\nstop,100\n",
         {},
         "give 0 <= min < max <= 1 for a coefficient"},
        {"no parameter",
         "evaluations = 10\n",
         "kind,x\nstop,100\n",
         {},
         "give each parameter as [[calibration.parameter]]"},
        {"mistyped key",
         "evaluation = 10\n" + good,
         "kind,x\nstop,100\n",
         {},
         "did you mean evaluations?"},
        {"unknown kind",
         good,
         "kind,x\nstop,100\nrock,12\n",
         {},
         "seen.csv, line 3 (kind): 'rock' is not stop, share, bounce or velocity"},
        {"share above 1",
         good,
         "kind,x,value\nshare,100,1.5\n",
         {},
         "seen.csv, line 2 (value): a share is from 0 to 1"},
        {"point value off the analysis points",
         good,
         "kind,x,value,count\nvelocity,61,9,20\n",
         {},
         "seen.csv, line 2 (x): not the X of an analysis point of the slope (38)"},
        {"release on a flat cell",
         good,
         "kind,x,release\nstop,100,60\n",
         {},
         "seen.csv, line 2 (release): cell 3 is too flat to release rocks from"},
        {"release with a share",
         good,
         "kind,x,value,release\nshare,100,0.5,5\n",
         {},
         "seen.csv, line 2 (release): only a stop row has a release point"},
        {"a run's output",
         good,
         "kind,x\nstop,100\n",
         {"--results", "r.vxa"},
         "--results is for a run"},
        {"a PDF where the report is not built in",
         good,
         "kind,x\nstop,100\n",
         {"--pdf", "c.pdf"},
         "--pdf is not built in: this vexa-run was built without the desktop toolkit"},
        {"the table's PDF where the report is not built in",
         "pdf = \"c.pdf\"\n" + good,
         "kind,x\nstop,100\n",
         {},
         "c.toml (calibration.pdf): a PDF is not built in"},
        {"a run's output in the design",
         "[outputs]\njson = \"r.json\"\n" + good,
         "kind,x\nstop,100\n",
         {},
         "c.toml, line 9 (outputs.json): --json is for a run"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TempDir dir;
        putBytes(dir.file("seen.csv"), r.csv);
        putBytes(dir.file("c.toml"),
                 "[slope]\ninput = \"" + kSlope +
                     "\"\n[run]\nrocks = 20\ndiameter = 1\n[calibration]\nobservations = "
                     "\"seen.csv\"\n" +
                     r.calibration);
        std::vector<std::string> args{"--calibrate", dir.file("c.toml")};
        args.insert(args.end(), r.extraArgs.begin(), r.extraArgs.end());
        std::ostringstream out, err;
        EXPECT_EQ(runVexaRun(args, out, err), ExitRefused);
        EXPECT_NE(err.str().find(r.message), std::string::npos) << err.str();
        EXPECT_FALSE(std::filesystem::exists(dir.file("c-calibrated.toml")));
    }
    TempDir dir;
    putBytes(dir.file("plain.toml"), "[slope]\ninput = \"" + kSlope + "\"\n");
    std::ostringstream out, err;
    EXPECT_EQ(runVexaRun({"--calibrate", dir.file("plain.toml")}, out, err), ExitRefused);
    EXPECT_NE(err.str().find("plain.toml: no [calibration] table"), std::string::npos) << err.str();
}

} // namespace
} // namespace vexa::runner
