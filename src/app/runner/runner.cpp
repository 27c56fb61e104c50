// vexa-run: the screens' road from an input file to saved results, without a screen.
#include "app/runner/runner.h"

#include "analysis/distributions.h"
#include "app/runner/barrier_summary.h"
#include "app/runner/calibration_run.h"
#include "app/runner/design_summary.h"
#include "app/runner/rock_records_observer.h"
#include "app/runner/runner_design.h"
#include "app/runner/runner_variability.h"
#include "app/runner/runner_import.h"
#include "app/runner/runner_messages.h"
#include "app/runner/runner_options.h"
#include "app/runner/runner_progress.h"
#include "app/runner/runner_road.h"
#include "app/runner/runner_study.h"
#include "app/runner/runner_summary.h"
#include "app/runner/same_file.h"
#include "app/runner/study_merge.h"
#include "io/data_export.h"
#include "io/file_errors.h"
#include "io/input_file_reader.h"
#include "io/input_file_writer.h"
#include "io/open_dispatch.h"
#include "io/run_checks.h"
#include "model/display_forms.h"
#include "model/number_rules.h"
#include "model/slope_rules.h"
#include "sim/project_cells.h"
#include "sim/random_source.h"
#include "sim/run_on_streams.h"
#include "sim/run_simulation.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

namespace vexa::runner {

namespace {

int refused(std::ostream& err, const CheckFailure& f, bool setupScreen,
            std::string* refusedOption = nullptr,
            const std::map<std::string, std::string>* designPlaces = nullptr)
{
    std::string where;
    if (f.gridRow >= 0) {
        where = "input file, cell " + std::to_string(f.gridRow + 1);
    } else if (setupScreen) {
        const CheckField field = f.focus != CheckField::None ? f.focus : f.resetField;
        if (const std::optional<RunSetting> setting = runSettingOfCheck(field)) {
            const std::string option = std::string("--") + runSettingField(*setting).option;
            where = "option " + option;
            // A setting the design file gave is pointed at where the design gives it.
            if (designPlaces) {
                if (const auto place = designPlaces->find(option); place != designPlaces->end())
                    where = place->second;
            }
            if (refusedOption)
                *refusedOption = option;
        }
    } else {
        where = "input file specifications";
    }
    printMessage(err, f.title, f.message, f.helpTopic, where);
    return ExitRefused;
}

// Preview part B commits every grid text into the numeric cell table.
std::vector<GridRowTexts> commitCells(SlopeProject& project, int n)
{
    project.cellTexts.resize(static_cast<size_t>(n));
    sim::makeCellsFromTexts(project);
    std::vector<GridRowTexts> grid(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
        const CellTexts& texts = project.cellTexts[static_cast<size_t>(r)];
        GridRowTexts& row = grid[static_cast<size_t>(r)];
        row[0] = numberText(r + 1);
        for (int c = 0; c < CellColumnCount; ++c)
            row[static_cast<size_t>(c + 1)] = texts[static_cast<size_t>(c)];
    }
    return grid;
}

RunSettingTexts settingTexts(const RunnerOptions& o, UnitSystem system, int n)
{
    RunSettingTexts t = defaultRunSettingTexts(system, n);
    for (const RunSettingField& field : kRunSettingFields) {
        if (const std::optional<std::string>& value = o.setting(field.id))
            t.*field.text = *value;
    }
    return t;
}

} // namespace

int checkSlopeFile(SlopeProject& project, std::ostream& err)
{
    const InputSpecifications& specs = project.specifications;
    // The file was opened with the number it holds, so it cannot have decreased.
    if (auto f = checkPreviewSpecifications(specs, wholeCellCount(specs.numberOfCells)))
        return refused(err, *f, false);
    const int n = wholeCellCount(specs.numberOfCells);
    const std::vector<GridRowTexts> grid = commitCells(project, n);
    if (auto f = checkPreviewCells(grid, project.cells, specs))
        return refused(err, *f, false);
    return ExitDone;
}

namespace {

// Runs the screens' checks in their order, rewriting the fields as the screens do.
int checkEverything(const RunnerOptions& options, SlopeProject& project, RunSettingTexts& texts,
                    std::ostream& err, std::string& refusedOption)
{
    if (const int status = checkSlopeFile(project, err); status != ExitDone)
        return status;
    const int n = wholeCellCount(project.specifications.numberOfCells);

    const UnitSystem system = unitSystemFromCode(unitCode(project.specifications.units));
    texts = settingTexts(options, system, n);
    if (auto f = checkRockSpecifications(texts, n, system, options.maxRocks))
        return refused(err, *f, true, &refusedOption, &options.designPlaces);
    texts.startingCellNumber = wholePartText(texts.startingCellNumber);
    // The dimensions screen empties the fields its shape does not use.
    if (rockShapeOf(texts.shape) != RockShape::Cylindrical)
        texts.length.clear();
    if (rockShapeOf(texts.shape) != RockShape::Discoidal)
        texts.thickness.clear();
    if (auto f = checkDimensions(texts, n))
        return refused(err, *f, true, &refusedOption, &options.designPlaces);
    texts.endingCellNumber = wholePartText(texts.endingCellNumber);
    return ExitDone;
}

// As the open dialog does, the project knows its file by its full path: captions,
// the results file and the report show it.
std::string fullPath(const std::string& path)
{
    std::error_code ignored;
    const std::filesystem::path absolute =
        std::filesystem::absolute(path, ignored).lexically_normal();
    return absolute.empty() ? path : absolute.string();
}

int openInput(const RunnerOptions& options, SlopeProject& project, std::ostream& err)
{
    if (options.inputBytes) {
        project.currentPath = fullPath(options.input);
        const FileOutcome read = readCurrentInputFile(*options.inputBytes, project);
        return read.ok() ? ExitDone
                         : fileError(err, FileErrorTable::Open, read, options.input);
    }
    const OpenResult opened = openChosenFile(fullPath(options.input), project);
    if (!opened.outcome.ok()) {
        const int status = fileError(err, FileErrorTable::Open, opened.outcome, options.input);
        // Where in the file the reading stopped, after the message and its topic.
        if (const std::string where = readStopText(opened.stop); !where.empty())
            err << "  " << where << "\n";
        return status;
    }
    if (opened.target != OpenTarget::CurrentInput && opened.target != OpenTarget::LegacyInput) {
        err << "vexa-run: " << options.input << " is not an input data file\n";
        return ExitRefused;
    }
    return ExitDone;
}

// Outputs replace their files without a question, so none may name the input or the
// other output.
const char* outputClash(const RunnerOptions& o)
{
    if (sameFile(o.resultsPath, o.input))
        return "--results names the input file; choose another name";
    if (sameFile(o.reportPath, o.input))
        return "--report names the input file; choose another name";
    if (sameFile(o.resultsPath, o.reportPath))
        return "--results and --report name the same file";
    if (sameFile(o.jsonPath, o.input) || sameFile(o.jsonPath, o.resultsPath) ||
        sameFile(o.jsonPath, o.reportPath))
        return "--json names the input file or another output; choose another name";
    if (sameFile(o.pdfPath, o.input))
        return "--pdf names the input file; choose another name";
    if (sameFile(o.pdfPath, o.resultsPath))
        return "--pdf and --results name the same file";
    if (sameFile(o.pdfPath, o.reportPath))
        return "--pdf and --report name the same file";
    if (sameFile(o.pdfPath, o.jsonPath))
        return "--pdf and --json name the same file";
    const std::string rocksCsv = o.rocksCsvPath.value_or("");
    if (!o.csvFolder.empty()) {
        for (const std::string& name : csvTableFiles()) {
            const std::string table = (std::filesystem::path(o.csvFolder) / name).string();
            for (const std::string* other :
                 {&o.input, &o.resultsPath, &o.reportPath, &o.jsonPath, &o.pdfPath, &rocksCsv}) {
                if (sameFile(table, *other))
                    return "a table of --csv names the input file or another output; choose "
                           "another name";
            }
        }
    }
    if (o.rocksCsvPath) {
        for (const std::string* other :
             {&o.input, &o.resultsPath, &o.reportPath, &o.jsonPath, &o.pdfPath}) {
            if (sameFile(*o.rocksCsvPath, *other))
                return "--rocks-csv names the input file or another output; choose another name";
        }
    }
    return nullptr;
}

// --import with --write-input: the imported slope becomes an input data file, written as
// the wizard writes it, and nothing runs.
int writeImportedInput(const RunnerOptions& options, std::ostream& err)
{
    SlopeProject project;
    ImportedInputFile imported;
    if (const int status = importSlope(options, project, imported, err); status != ExitDone)
        return status;
    const FileOutcome outcome =
        writeWizardInputFile(*options.writeInput, imported.header, imported.rows);
    return outcome.ok() ? ExitDone
                        : fileError(err, FileErrorTable::Writer, outcome, *options.writeInput);
}

} // namespace

int runVexaRun(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const RunnerEnvironment& environment)
{
    std::string error;
    std::optional<RunnerOptions> parsed = parseRunnerOptions(args, error);
    if (!parsed) {
        err << "vexa-run: " << error << "\nTry 'vexa-run --help'.\n";
        return ExitRefused;
    }
    if (!parsed->calibratePath.empty() && !parsed->help)
        return runCalibrationCommand(args, *parsed, out, err, environment);
    if (parsed->studyPath.empty() && !parsed->help && isDesignFilePath(parsed->input)) {
        if (const int status = applyDesignFile(args, *parsed, err); status != ExitDone)
            return status;
        if (parsed->designCalibrates)
            return runCalibration(*parsed, out, err, environment);
    }
    const RunnerOptions& options = *parsed;
    if (options.help) {
        out << runnerUsage();
        return ExitDone;
    }
    const bool pdfAsked = !options.pdfPath.empty() || options.pdfPerVariant;
    if (pdfAsked && !environment.pdfReports) {
        err << "vexa-run: --pdf is not built in: this vexa-run was built without the "
               "desktop toolkit\n";
        return ExitRefused;
    }
    if (options.merge && !options.mergeFolders.empty())
        return runStudyMerge(options, out, err);
    // The reports are readied (their library loaded) only once a PDF is sure to be made.
    auto pdfReportsReady = [&] {
        const std::string missing = pdfAsked ? environment.pdfReports->prepare() : std::string();
        if (!missing.empty())
            err << "vexa-run: --pdf: " << missing << "\n";
        return missing.empty();
    };
    if (!options.studyPath.empty())
        return pdfReportsReady() ? runStudy(options, out, err, environment) : ExitRefused;

    const char* clash = outputClash(options);
    if (!clash)
        clash = importOptionClash(options);
    if (clash) {
        err << "vexa-run: " << clash << "\n";
        return ExitRefused;
    }

    if (options.importProfile && options.writeInput)
        return writeImportedInput(options, err);

    if (!pdfReportsReady())
        return ExitRefused;
    RunnerRun run;
    openCheckAndRun(options, err, environment, run);
    if (run.status != ExitDone)
        return run.status;
    if (const int status = writeRunOutputs(options, run, err); status != ExitDone)
        return status;
    if (!options.quiet) {
        printSummary(out, run.project, run.texts, run.settings, run.results, options);
        printDesignSummary(out, run.results, run.design.retention);
        printBarrierSummary(out, run.results);
        printVariabilitySummary(out, run.results);
    }
    return ExitDone;
}

namespace {

// The end X of the last cell, where the retention curve ends.
double lastEndXOf(const SlopeProject& project)
{
    const int n = project.cellCount();
    return n > 0 ? project.cells[static_cast<size_t>(n)].endX : 0.0;
}

int openCheckAndRunInto(const RunnerOptions& options, std::ostream& err,
                        const RunnerEnvironment& environment, RunnerRun& run)
{
    SlopeProject& project = run.project;
    RunSettingTexts& texts = run.texts;
    RunResults& results = run.results;
    run.interrupted = environment.interrupted;
    if (options.importProfile) {
        ImportedInputFile imported;
        if (const int status = importSlope(options, project, imported, err); status != ExitDone)
            return status;
        project.currentPath = fullPath(*options.importProfile);
    } else if (const int status = openInput(options, project, err); status != ExitDone) {
        return status;
    }

    if (const int status = applyMaterialMeans(options, project, err); status != ExitDone)
        return status;
    if (const int status = checkEverything(options, project, texts, err, run.refusedOption);
        status != ExitDone)
        return status;
    if (const int status = readDesignChoices(options, run.design, err); status != ExitDone)
        return status;
    if (const int status = fitRetentionStep(run.design, lastEndXOf(project), err);
        status != ExitDone)
        return status;
    run.settings = runSettingsFrom(texts);
    run.settings.barriers = options.barriers;
    run.settings.stopSpeed = run.design.stopSpeed;
    run.settings.maxRocks = options.maxRocks;
    // The results file counts in 16 bits, as the desktop reads it back.
    if (run.settings.numberOfRocks > kMaxRocks && !options.resultsPath.empty()) {
        err << "vexa-run: a results file holds at most 32767 rocks; leave out --results for "
               "this run (--csv, --json and --rocks-csv hold all of it)\n";
        return ExitRefused;
    }
    if (options.drawsVariability)
        run.settings.variability = options.variability;
    const RunSettings& settings = run.settings;

    sim::Lcg24Random random(options.seed);
    RunnerObserver observer(environment.interrupted, environment.progress ? &err : nullptr);
    if (!options.pdfPath.empty())
        run.pdf = environment.pdfReports->makeRun(project, observer);
    PdfReportRun* pdf = run.pdf.get();
    sim::RunObserver& shown = pdf ? pdf->observer() : observer;
    if (run.design.recordsRocks || environment.recordsRocks)
        run.rocks = std::make_unique<RockRecordScratch>();
    std::optional<RockRecordsObserver> recording;
    if (run.rocks)
        recording.emplace(shown, *run.rocks);
    sim::RunObserver& runObserver = recording ? static_cast<sim::RunObserver&>(*recording) : shown;
    const sim::RunSummary summary =
        options.generator == RandomGenerator::Xoshiro
            ? sim::runSimulationOnStreams(project, settings, runObserver,
                                          {options.stream, options.threads}, results)
            : sim::runSimulation(project, settings, runObserver, random, results);
    observer.finish();
    const bool interrupted =
        environment.interrupted && environment.interrupted->load(std::memory_order_relaxed);
    switch (summary.outcome) {
    case sim::RunOutcome::Completed:
        // An end asked for after the last rock still means: write nothing.
        if (interrupted) {
            err << "vexa-run: the simulation was ended; nothing was written\n";
            return ExitInterrupted;
        }
        break;
    case sim::RunOutcome::EndedByUser:
    case sim::RunOutcome::FileClosed:
        err << "vexa-run: the simulation was ended; nothing was written\n";
        return ExitInterrupted;
    case sim::RunOutcome::Failed:
        return runFailed(err);
    }
    // The graph pages build the distributions of points 2 and 3 when they are reached.
    for (int k = 2; k <= kAnalysisPointCount; ++k) {
        if (results.hasData(k) && (!analysis::buildBounceDistribution(results, k) ||
                                   !analysis::buildVelocityDistribution(results, k)))
            return runFailed(err);
    }
    return ExitDone;
}

} // namespace

void openCheckAndRun(const RunnerOptions& options, std::ostream& err,
                     const RunnerEnvironment& environment, RunnerRun& run)
{
    run.status = openCheckAndRunInto(options, err, environment, run);
}

} // namespace vexa::runner
