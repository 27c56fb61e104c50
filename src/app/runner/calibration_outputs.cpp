#include "app/runner/calibration_outputs.h"

#include "analysis/sample_distance.h"
#include "app/runner/design_chart.h"
#include "app/runner/runner_design.h"
#include "io/design_file_writer.h"
#include "io/exact_number_text.h"
#include "model/display_forms.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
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

std::string runoutChartPng(const CalibrationProblem& problem, const Evaluation& best)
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
    const auto curve = [&](const std::vector<double>& sample) {
        DesignGroup g;
        for (int k = 0; k <= kPoints; ++k) {
            const double x = low + (high - low) * k / kPoints;
            const double stopped = 1 - analysis::shareAbove(sample, x);
            g.points.push_back({x, stopped, stopped, stopped});
        }
        return g;
    };
    std::vector<DesignGroup> groups;
    ChartTitles titles{"X", "SHARE AT REST BY X", {}};
    if (!seen.stops.empty()) {
        groups.push_back(curve(seen.stops));
        titles.legend.emplace_back("OBSERVED");
    }
    if (!seen.shares.empty()) {
        DesignGroup g;
        std::vector<ShareObservation> shares = seen.shares;
        std::sort(shares.begin(), shares.end(),
                  [](const auto& a, const auto& b) { return a.x < b.x; });
        for (const ShareObservation& s : shares)
            g.points.push_back({s.x, 1 - s.share, 1 - s.share, 1 - s.share});
        groups.push_back(g);
        titles.legend.emplace_back("SHARES");
    }
    groups.push_back(curve(runout));
    titles.legend.emplace_back("SIMULATED");
    return shareChartPng(groups, titles);
}

void printCalibrationSummary(std::ostream& out, const CalibrationProblem& problem,
                             const CalibrationOutcome& outcome, double seconds)
{
    const CalibrationSetup& setup = problem.setup;
    const Observations& seen = problem.observations;
    size_t released = 0;
    for (const ReleasedStops& g : seen.released)
        released += g.stops.size();
    out << "Calibration against " << fs::path(setup.observationsPath).filename().string() << ": "
        << seen.stops.size() + released << " stops";
    if (released > 0)
        out << " (" << released << " from " << seen.released.size()
            << (seen.released.size() == 1 ? " release point)" : " release points)");
    out << ", " << seen.shares.size() << " shares, " << seen.points.size() << " point values\n";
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
    out << "Distance: " << parts << "\n";
    out << "Evaluations: " << outcome.evaluations << " in " << shortNumber(seconds) << " s ("
        << (setup.method == SearchMethod::Bobyqa && setup.parameters.size() >= 2 ? "BOBYQA"
                                                                                 : "Nelder-Mead")
        << ", " << problem.settings.numberOfRocks << " rocks each on " << problem.streams.threads
        << " threads)\n";
    out << "Distance at the start: " << shortNumber(outcome.startDistance) << "\n";
    out << "Best distance: " << exactNumberText(outcome.best.distance) << " (stops "
        << shortNumber(outcome.best.stopPart) << ", shares " << shortNumber(outcome.best.sharePart)
        << ", point values " << shortNumber(outcome.best.pointPart) << ")\n";
    out << "Distance of the fitted values on fresh rocks (" << kFreshStreams
        << " other streams): " << shortNumber(outcome.freshDistance) << "\n\n";
    out << "Parameter, start, fitted, range where the distance stays within "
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
}

} // namespace vexa::runner
