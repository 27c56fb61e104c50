#include "app/runner/calibration_outputs.h"

#include "analysis/sample_distance.h"
#include "app/runner/design_chart.h"
#include "app/runner/runner_design.h"
#include "io/design_file_writer.h"
#include "io/exact_number_text.h"
#include "model/display_forms.h"
#include "model/unit_system.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>

namespace vexa::runner {

namespace {

namespace fs = std::filesystem;

std::string shortNumber(double value, int digits = 4)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

std::string distanceName(const CalibrationSetup& setup)
{
    return setup.stopDistance == StopDistance::Wasserstein ? "Wasserstein-1" : "Cramer-von Mises";
}

} // namespace

std::string parameterLabel(const CalibrationParameter& p)
{
    const bool one = p.cells.size() == 1 && p.cellsText == std::to_string(p.cells[0]);
    return std::string(coefficientName(p.coefficient)) + (one ? ", cell " : ", cells ") +
           p.cellsText;
}

std::string calibratedDesignText(const RunnerOptions& options, const CalibrationProblem& problem,
                                 const CalibrationOutcome& outcome)
{
    const CalibrationSetup& setup = problem.setup;
    std::string t;
    t += "# Calibrated by vexa-run from " + fs::path(options.designPath).filename().string() +
         " against " + fs::path(setup.observationsPath).filename().string() + ".\n";
    t += std::string(problem.observations.released.empty()
                         ? "# The run below gives the best distance again: "
                         : "# Best distance (with the release points' own runs): ") +
         exactNumberText(outcome.best.distance) + " (" + distanceName(setup) + " for the stops).\n";
    for (size_t i = 0; i < setup.parameters.size(); ++i) {
        t += "# " + parameterLabel(setup.parameters[i]) + ": " + shortNumber(outcome.fitted[i], 6) +
             "; the distance within " + shortNumber(setup.margin * 100) +
             " % of the best or fresh-rock distance from " + shortNumber(outcome.ranges[i].low, 6) +
             " to " + shortNumber(outcome.ranges[i].high, 6) + "\n";
    }
    // Its slope, its settings, the search's generator and seed, and its barriers.
    DesignFile design;
    design.entries.push_back({"slope", "input", setup.calibratedInput});
    for (const RunSettingField& field : kRunSettingFields) {
        if (const std::optional<std::string>& value = options.setting(field.id))
            design.entries.push_back({"run", field.option, *value});
    }
    if (options.stopSpeed)
        design.entries.push_back({"run", "stop-speed", *options.stopSpeed});
    design.entries.push_back({"run", "generator", "xoshiro"});
    design.entries.push_back({"run", "seed", std::to_string(problem.streams.key.studySeed)});
    design.barriers = options.barriers;
    t += "\n" + designFileText(design, designVocabulary(), setup.calibratedDesign);
    return t;
}

std::vector<RunoutCurve> runoutCurves(const CalibrationProblem& problem, const Evaluation& best)
{
    const Observations& seen = problem.observations;
    const std::vector<double>& runout = best.runout;
    double low = runout.empty() ? 0 : runout.front();
    double high = runout.empty() ? 1 : runout.back();
    if (!seen.stops.empty()) {
        low = std::min(low, seen.stops.front());
        high = std::max(high, seen.stops.back());
    }
    for (const ShareObservation& s : seen.shares) {
        low = std::min(low, s.x);
        high = std::max(high, s.x);
    }
    if (!(high > low))
        high = low + 1;
    constexpr int kPoints = 60;
    const auto curve = [&](const char* name, const std::vector<double>& sample) {
        RunoutCurve c{name, {}, false};
        for (int k = 0; k <= kPoints; ++k) {
            const double x = low + (high - low) * k / kPoints;
            c.points.emplace_back(x, 1 - analysis::shareAbove(sample, x));
        }
        return c;
    };
    std::vector<RunoutCurve> curves;
    if (!seen.stops.empty())
        curves.push_back(curve("Observed stops", seen.stops));
    if (!seen.shares.empty()) {
        RunoutCurve c{"Observed shares", {}, true};
        std::vector<ShareObservation> shares = seen.shares;
        std::sort(shares.begin(), shares.end(),
                  [](const auto& a, const auto& b) { return a.x < b.x; });
        for (const ShareObservation& s : shares)
            c.points.emplace_back(s.x, 1 - s.share);
        curves.push_back(c);
    }
    curves.push_back(curve("Simulated", runout));
    return curves;
}

std::string runoutChartPng(const std::vector<RunoutCurve>& curves)
{
    static const std::map<std::string, std::string> legends = {
        {"Observed stops", "OBSERVED"}, {"Observed shares", "SHARES"}, {"Simulated", "SIMULATED"}};
    std::vector<DesignGroup> groups;
    ChartTitles titles{"X", "SHARE AT REST BY X", {}};
    for (const RunoutCurve& c : curves) {
        DesignGroup g;
        for (const auto& [x, stopped] : c.points)
            g.points.push_back({x, stopped, stopped, stopped});
        groups.push_back(std::move(g));
        titles.legend.push_back(legends.at(c.name));
    }
    return shareChartPng(groups, titles);
}

namespace {

std::string observationCounts(const CalibrationProblem& problem)
{
    const Observations& seen = problem.observations;
    size_t released = 0;
    for (const ReleasedStops& g : seen.released)
        released += g.stops.size();
    std::string t = fs::path(problem.setup.observationsPath).filename().string() + ": " +
                    std::to_string(seen.stops.size() + released) + " stops";
    if (released > 0)
        t += " (" + std::to_string(released) + " from " + std::to_string(seen.released.size()) +
             (seen.released.size() == 1 ? " release point)" : " release points)");
    return t + ", " + std::to_string(seen.shares.size()) + " shares, " +
           std::to_string(seen.points.size()) + " point values";
}

// The summary's lines before the parameters, as label and value; the first names the
// observations' file and counts them.
std::vector<std::pair<std::string, std::string>> calibrationFacts(const CalibrationProblem& problem,
                                                                  const CalibrationOutcome& outcome,
                                                                  double seconds)
{
    const CalibrationSetup& setup = problem.setup;
    const Observations& seen = problem.observations;
    std::string parts;
    const auto add = [&parts](double weight, const std::string& part) {
        parts += (parts.empty() ? "" : " + ") + shortNumber(weight) + " x " + part;
    };
    if (!seen.stops.empty() || !seen.released.empty())
        add(setup.stopWeight, distanceName(setup) + " (stops)");
    if (!seen.shares.empty())
        add(setup.shareWeight, "squared error (shares)");
    if (!seen.points.empty())
        add(setup.pointWeight, "relative squared error (point values)");
    const char* method =
        setup.method == SearchMethod::Bobyqa && setup.parameters.size() >= 2 ? "BOBYQA"
                                                                             : "Nelder-Mead";
    return {
        {"Observations", observationCounts(problem)},
        {"Distance", parts},
        {"Evaluations", std::to_string(outcome.evaluations) + " in " + shortNumber(seconds) +
                            " s (" + method + ", " +
                            std::to_string(problem.settings.numberOfRocks) + " rocks each on " +
                            std::to_string(problem.streams.threads) + " threads)"},
        {"Distance at the start", shortNumber(outcome.startDistance)},
        {"Best distance", exactNumberText(outcome.best.distance) + " (stops " +
                              shortNumber(outcome.best.stopPart) + ", shares " +
                              shortNumber(outcome.best.sharePart) + ", point values " +
                              shortNumber(outcome.best.pointPart) + ")"},
        {"Distance of the fitted values on fresh rocks (" + std::to_string(kFreshStreams) +
             " other streams)",
         shortNumber(outcome.freshDistance)},
    };
}

} // namespace

CalibrationReport calibrationReport(const CalibrationProblem& problem,
                                    const CalibrationOutcome& outcome, double seconds,
                                    const std::string& designPath)
{
    const CalibrationSetup& setup = problem.setup;
    CalibrationReport report;
    report.designName = fs::path(designPath).filename().string();
    report.lengthUnit =
        unitTexts(unitSystemFromCode(unitCode(problem.project.specifications.units))).length;
    std::vector<RunoutCurve> curves = runoutCurves(problem, outcome.best);
    report.simulated = curves.back();
    curves.pop_back();
    report.observed = std::move(curves);
    report.facts = calibrationFacts(problem, outcome, seconds);
    // The summary's long label would push every value of the page's list off its edge.
    report.facts.back().first = "Fresh-rock distance";
    report.facts.emplace_back("Calibrated design file",
                              fs::path(setup.calibratedDesign).filename().string());
    report.header = {"Parameter", "Start", "Fitted",
                     "Range (within " + shortNumber(setup.margin * 100) + " %)",
                     "Bounds"};
    for (size_t i = 0; i < setup.parameters.size(); ++i) {
        const CalibrationParameter& p = setup.parameters[i];
        report.rows.push_back({parameterLabel(p), shortNumber(p.start), shortNumber(outcome.fitted[i]),
                               shortNumber(outcome.ranges[i].low) + " to " +
                                   shortNumber(outcome.ranges[i].high),
                               shortNumber(p.low) + " to " + shortNumber(p.high)});
    }
    return report;
}

void printCalibrationSummary(std::ostream& out, const CalibrationProblem& problem,
                             const CalibrationOutcome& outcome, double seconds)
{
    const CalibrationSetup& setup = problem.setup;
    const auto facts = calibrationFacts(problem, outcome, seconds);
    out << "Calibration against " << facts.front().second << "\n";
    for (size_t i = 1; i < facts.size(); ++i)
        out << facts[i].first << ": " << facts[i].second << "\n";
    out << "\nParameter, start, fitted, range where the distance stays within "
        << shortNumber(setup.margin * 100) << " % of the larger of the two (the others held)\n";
    for (size_t i = 0; i < setup.parameters.size(); ++i) {
        const CalibrationParameter& p = setup.parameters[i];
        out << "  " << parameterLabel(p) << ": " << shortNumber(p.start) << ", "
            << shortNumber(outcome.fitted[i]) << ", " << shortNumber(outcome.ranges[i].low)
            << " to " << shortNumber(outcome.ranges[i].high) << "\n";
    }
    out << "\nCalibrated input file: " << setup.calibratedInput << "\n";
    out << "Calibrated design file: " << setup.calibratedDesign << "\n";
    out << "Runout chart: " << setup.chart << "\n";
    if (!setup.pdf.empty())
        out << "PDF report: " << setup.pdf << "\n";
}

} // namespace vexa::runner
