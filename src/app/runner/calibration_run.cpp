#include "app/runner/calibration_run.h"

#include "app/runner/calibration_outputs.h"
#include "app/runner/calibration_search.h"
#include "app/runner/runner_design.h"
#include "app/runner/runner_messages.h"
#include "app/runner/runner_road.h"
#include "app/runner/same_file.h"
#include "io/input_file_writer.h"
#include "io/safe_write.h"
#include "model/display_forms.h"
#include "model/number_rules.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <thread>
#include <utility>

namespace vexa::runner {

namespace {

int refuse(std::ostream& err, const std::string& message)
{
    err << "vexa-run: " << message << "\n";
    return ExitRefused;
}

// The outputs of a plain run are not a calibration's (--pdf is both: the calibration's
// report).
const char* plainOutput(const RunnerOptions& o)
{
    if (!o.resultsPath.empty())
        return "--results";
    if (!o.reportPath.empty())
        return "--report";
    if (!o.csvFolder.empty())
        return "--csv";
    if (!o.jsonPath.empty())
        return "--json";
    if (o.rocksCsvPath)
        return "--rocks-csv";
    return nullptr;
}

// Every parameter's cells must be cells of the slope.
std::string cellProblem(const CalibrationSetup& setup, int cellCount, const std::string& file)
{
    for (const CalibrationParameter& p : setup.parameters) {
        for (const int c : p.cells) {
            if (c < 1 || c > cellCount)
                return file + ", line " + std::to_string(p.line) +
                       " (calibration.parameter.cells): cell " + std::to_string(c) +
                       " is not a cell of the slope (1 to " + std::to_string(cellCount) + ")";
        }
    }
    return {};
}

// The analysis point each point observation was seen at, found by its X.
std::string resolvePoints(CalibrationProblem& problem, const std::string& file)
{
    const InputSpecifications& s = problem.project.specifications;
    for (const PointObservation& p : problem.observations.points) {
        int found = 0;
        std::string list;
        for (int k = 1; k <= kAnalysisPointCount; ++k) {
            const std::string& text = s.analysisPointX[static_cast<size_t>(k - 1)];
            if (isAbsentAnalysisPoint(text))
                continue;
            const double x = numericValue(text);
            list += (list.empty() ? "" : ", ") + text;
            if (std::fabs(x - p.x) <= 1e-9 * std::max(1.0, std::fabs(x)))
                found = k;
        }
        if (!found)
            return file + ", line " + std::to_string(p.line) +
                   " (x): not the X of an analysis point of the slope (" + list + ")";
        problem.pointOf.push_back(found);
    }
    return {};
}

// The start zone of each release point: the slope's Y there. Rocks start where the zone
// meets a cell steep enough to release from (at least 1 in 2, the run's own rule), so the
// point must lie inside such a cell.
std::string resolveReleases(CalibrationProblem& problem, const std::string& file)
{
    const SlopeProject& project = problem.project;
    const int n = project.cellCount();
    const double lowest = project.cells[static_cast<size_t>(n)].beginY;
    for (const ReleasedStops& g : problem.observations.released) {
        const std::string where = file + ", line " + std::to_string(g.line) + " (release): ";
        int found = 0;
        for (int i = 1; i <= n && !found; ++i) {
            const SlopeCell& c = project.cells[static_cast<size_t>(i)];
            if (g.release > c.beginX && g.release < c.endX)
                found = i;
        }
        if (!found)
            return where + "X " + numberText(g.release) +
                   " is not inside a cell of the slope (a cell's ends are not release points)";
        const SlopeCell& c = project.cells[static_cast<size_t>(found)];
        if (!((c.beginY - c.endY) / (c.endX - c.beginX) >= 0.5))
            return where + "cell " + std::to_string(found) +
                   " is too flat to release rocks from (at least 1 in 2)";
        const double y =
            c.beginY + (c.endY - c.beginY) * (g.release - c.beginX) / (c.endX - c.beginX);
        if (!(toSinglePrecision(y) >= lowest))
            return where + "the release is below the last cell's begin Y";
        problem.releaseY.push_back(fileNumberText(y));
    }
    return {};
}

// A line every second at most, and the last.
class ProgressLines
{
  public:
    explicit ProgressLines(std::ostream& err) : err_(err) {}
    void operator()(int done, int planned, double best, double secondsLeft)
    {
        const auto now = std::chrono::steady_clock::now();
        if (done > 1 && now - last_ < std::chrono::seconds(1))
            return;
        last_ = now;
        char line[160];
        std::snprintf(line, sizeof line,
                      "vexa-run: calibration: %d of about %d evaluations, best distance %.6g, "
                      "about %.0f s left\n",
                      done, planned, best, std::ceil(secondsLeft));
        err_ << line << std::flush;
    }

  private:
    std::ostream& err_;
    std::chrono::steady_clock::time_point last_{};
};

// The PDF report's library, loaded once the calibration is sure to write one; ExitDone
// or the status after a message on err.
int readyPdfReport(const RunnerOptions& given, const CalibrationSetup& setup, std::ostream& err,
                   const RunnerEnvironment& environment)
{
    if (setup.pdf.empty())
        return ExitDone;
    const std::string asked =
        !given.pdfPath.empty()
            ? std::string("--pdf")
            : std::filesystem::path(given.designPath).filename().string() + " (calibration.pdf)";
    if (!environment.pdfReports)
        return refuse(err, asked + (given.pdfPath.empty() ? ": a PDF" : "") +
                               " is not built in: this vexa-run was built without the desktop "
                               "toolkit");
    if (const std::string missing = environment.pdfReports->prepare(); !missing.empty())
        return refuse(err, asked + ": " + missing);
    return ExitDone;
}

int writeOutputs(const RunnerOptions& options, const CalibrationProblem& problem,
                 const CalibrationOutcome& outcome, double seconds, std::ostream& err,
                 const RunnerEnvironment& environment)
{
    const CalibrationSetup& setup = problem.setup;
    SlopeProject calibrated = problem.project;
    applyValues(calibrated, setup.parameters, outcome.fitted);
    const std::pair<const std::string*, std::string> files[] = {
        {&setup.calibratedInput, composeProjectInputFile(calibrated)},
        {&setup.calibratedDesign, calibratedDesignText(options, problem, outcome)},
        {&setup.chart, runoutChartPng(runoutCurves(problem, outcome.best))}};
    for (const auto& [path, bytes] : files) {
        const FileOutcome written = writeFileAtomically(*path, bytes);
        if (!written.ok())
            return fileError(err, FileErrorTable::Writer, written, *path);
    }
    if (!setup.pdf.empty()) {
        const FileOutcome written = environment.pdfReports->writeCalibration(
            setup.pdf, calibrationReport(problem, outcome, seconds, options.designPath));
        if (!written.ok())
            return fileError(err, FileErrorTable::Writer, written, setup.pdf);
    }
    return ExitDone;
}

} // namespace

int runCalibrationCommand(const std::vector<std::string>& args, RunnerOptions options,
                          std::ostream& out, std::ostream& err,
                          const RunnerEnvironment& environment)
{
    if (!options.studyPath.empty() || options.merge)
        return refuse(err, "--calibrate is a command of its own; leave out --study and --merge");
    if (!options.input.empty())
        return refuse(err, "--calibrate names the design file; give no other input ('" +
                               options.input + "')");
    // The design file first, as a design's own input; the rest of the line after it.
    std::vector<std::string> rest{options.calibratePath};
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--calibrate") {
            ++i;
            continue;
        }
        if (args[i].rfind("--calibrate=", 0) == 0)
            continue;
        rest.push_back(args[i]);
    }
    options.input = options.calibratePath;
    if (const int status = applyDesignFile(rest, options, err); status != ExitDone)
        return status;
    if (!options.designCalibrates)
        return refuse(err, std::filesystem::path(options.designPath).filename().string() +
                               ": no [calibration] table; give one with observations and "
                               "parameters");
    return runCalibration(options, out, err, environment);
}

int prepareCalibration(const RunnerOptions& given, CalibrationProblem& problem,
                       RunnerOptions& options, std::ostream& err,
                       const std::atomic<bool>* interrupted)
{
    const std::string file = std::filesystem::path(given.designPath).filename().string();
    CalibrationSetup& setup = problem.setup;
    std::string error;
    if (!readCalibrationSetup(given.designPath, setup, error))
        return refuse(err, error);
    if (const char* option = plainOutput(given)) {
        const auto place = given.designPlaces.find(option);
        const std::string where = place != given.designPlaces.end() ? place->second + ": " : "";
        return refuse(err, where + option +
                               " is for a run; a calibration writes the files of its "
                               "[calibration] table");
    }
    if (!given.pdfPath.empty())
        setup.pdf = given.pdfPath;
    std::vector<const std::string*> outputs = {&setup.calibratedInput, &setup.calibratedDesign,
                                               &setup.chart};
    if (!setup.pdf.empty())
        outputs.push_back(&setup.pdf);
    for (size_t i = 0; i < outputs.size(); ++i) {
        for (const std::string* read :
             {&given.input, &std::as_const(setup.observationsPath), &given.designPath}) {
            if (sameFile(*outputs[i], *read))
                return refuse(err, file + ": " + *outputs[i] +
                                       " is read by the calibration; choose another name");
        }
        for (size_t j = 0; j < i; ++j) {
            if (sameFile(*outputs[i], *outputs[j]))
                return refuse(err, file + ": the calibration's outputs need different names (" +
                                       *outputs[i] + ")");
        }
    }

    // Every evaluation draws from the same streams: the 64-bit generator, the design's seed.
    options = given;
    options.pdfPath.clear(); // the calibration's own report, not the runs'
    if (options.generator == RandomGenerator::Program) {
        options.stream.studySeed = options.seed;
        options.generator = RandomGenerator::Xoshiro;
    }
    if (options.threads <= 1)
        options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    RunnerRun run;
    RunnerEnvironment quiet;
    quiet.interrupted = interrupted;
    openCheckAndRun(options, err, quiet, run);
    if (run.status != ExitDone)
        return run.status;
    problem.project = run.project;
    problem.settings = run.settings;
    problem.streams = {options.stream, options.threads};
    if (const std::string p = cellProblem(setup, problem.project.cellCount(), file); !p.empty())
        return refuse(err, p);
    if (!readObservations(setup.observationsPath, problem.observations, error))
        return refuse(err, error);
    if (const std::string p = resolvePoints(
            problem, std::filesystem::path(setup.observationsPath).filename().string());
        !p.empty())
        return refuse(err, p);
    if (const std::string p = resolveReleases(
            problem, std::filesystem::path(setup.observationsPath).filename().string());
        !p.empty())
        return refuse(err, p);
    return ExitDone;
}

int runCalibration(const RunnerOptions& given, std::ostream& out, std::ostream& err,
                   const RunnerEnvironment& environment)
{
    const auto began = std::chrono::steady_clock::now();
    CalibrationProblem problem;
    RunnerOptions options;
    if (const int status =
            prepareCalibration(given, problem, options, err, environment.interrupted);
        status != ExitDone)
        return status;
    if (const int status = readyPdfReport(given, problem.setup, err, environment);
        status != ExitDone)
        return status;
    ProgressLines lines(err);
    CalibrationProgress progress;
    if (!given.quiet)
        progress = [&lines](int d, int p, double b, double s) { lines(d, p, b, s); };
    const CalibrationOutcome outcome = calibrate(problem, progress, environment.interrupted);
    if (!given.quiet) {
        char line[120];
        std::snprintf(line, sizeof line,
                      "vexa-run: calibration: %d evaluations, best distance %.6g\n",
                      outcome.evaluations, outcome.best.distance);
        err << line;
    }
    if (outcome.interrupted) {
        err << "vexa-run: the calibration was ended; nothing was written\n";
        return ExitInterrupted;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (const int status = writeOutputs(options, problem, outcome, seconds, err, environment);
        status != ExitDone)
        return status;
    if (!given.quiet)
        printCalibrationSummary(out, problem, outcome, seconds);
    return ExitDone;
}

} // namespace vexa::runner
