// The design file's tables as vexa-run's options: [slope] names the slope as the input
// or an import, [run] the settings, [outputs] the files, [title-block] the report's title.
#include "app/runner/runner_design.h"

#include "app/runner/runner.h"
#include "app/runner/runner_variability.h"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace vexa::runner {

namespace {

// Run settings beyond the set-up screens' fields that a design may give.
const char* const kMoreRunOptions[] = {"seed", "generator", "threads", "stop-speed"};
const char* const kOutputOptions[] = {"results", "report", "csv", "json", "pdf"};

} // namespace

DesignVocabulary designVocabulary()
{
    DesignVocabulary v;
    DesignVocabulary::Table slope{"slope", {"input"}, {"input", "import", "materials"}};
    for (const std::string& name : importOptionNames()) {
        if (name != "write-input")
            slope.keys.push_back(name);
    }
    slope.keys.emplace_back("merge");
    DesignVocabulary::Table run{"run", settingOptionNames(), {}};
    run.keys.insert(run.keys.end(), std::begin(kMoreRunOptions), std::end(kMoreRunOptions));
    DesignVocabulary::Table outputs{"outputs", {}, {}};
    for (const char* name : kOutputOptions) {
        outputs.keys.emplace_back(name);
        outputs.pathKeys.emplace_back(name);
    }
    // The report's title block, as --project, --site and the rest give it.
    DesignVocabulary::Table title{
        "title-block", {"project", "site", "client", "engineer", "checker"}, {}};
    v.tables = {slope, run, outputs, title};
    v.otherTables = {"calibration"}; // app/runner/calibration_setup.cpp
    return v;
}

namespace {

// The design's settings as option arguments (its slope's input first), and where each
// was written; false with error when the design cannot be read or names no slope.
struct DesignArguments
{
    std::vector<std::string> args;
    std::map<std::string, std::string> places; // "--rocks" -> "road.toml, line 7 (run.rocks)"
    std::vector<Barrier> barriers;
    Variability variability;
    bool calibrates = false; // the design has a [calibration] table
};

bool designArguments(const std::string& designPath, DesignArguments& design, std::string& error)
{
    const DesignRead read = readDesignFile(designPath, designVocabulary());
    if (!read.ok) {
        error = read.error;
        return false;
    }
    bool namesSlope = false;
    const std::string file = designPath.substr(designPath.find_last_of('/') + 1);
    for (const DesignEntry& e : read.design.entries) {
        const std::string place =
            file + ", line " + std::to_string(e.line) + " (" + e.table + "." + e.key + ")";
        if (e.table == "slope" && e.key == "input") {
            design.args.push_back(e.text);
            namesSlope = true;
            continue;
        }
        namesSlope = namesSlope || (e.table == "slope" && e.key == "import");
        if (e.text == "false")
            continue;
        design.args.push_back("--" + e.key);
        if (e.text != "true")
            design.args.push_back(e.text);
        design.places["--" + e.key] = place;
    }
    if (!namesSlope) {
        error = file + ": no slope; give [slope] input = \"FILE.dat\" or import = \"PROFILE\"";
        return false;
    }
    design.barriers = read.design.barriers;
    design.variability = read.design.variability;
    design.calibrates = std::find(read.design.otherTables.begin(), read.design.otherTables.end(),
                                  "calibration") != read.design.otherTables.end();
    return true;
}

} // namespace

int applyDesignFile(const std::vector<std::string>& args, RunnerOptions& options, std::ostream& err)
{
    const std::string designPath = options.input;
    DesignArguments design;
    std::string error;
    if (!designArguments(designPath, design, error)) {
        err << "vexa-run: " << error << "\n";
        return ExitRefused;
    }
    std::vector<std::string> all = std::move(design.args);
    std::map<std::string, std::string> places = std::move(design.places);
    // The command line after the design's options, without the design file itself.
    bool skipped = false;
    for (const std::string& arg : args) {
        if (!skipped && arg == designPath) {
            skipped = true;
            continue;
        }
        all.push_back(arg);
        // An option given on the command line is no longer the design's.
        if (arg.rfind("--", 0) == 0)
            places.erase(arg.substr(0, arg.find('=')));
    }
    std::optional<RunnerOptions> parsed = parseRunnerOptions(all, error);
    if (!parsed) {
        err << "vexa-run: " << error << "\nTry 'vexa-run --help'.\n";
        return ExitRefused;
    }
    const std::string file = designPath.substr(designPath.find_last_of('/') + 1);
    if (const int status = takeVariability(design.variability, file, *parsed, err);
        status != ExitDone)
        return status;
    options = std::move(*parsed);
    options.designPath = designPath;
    options.barriers = std::move(design.barriers);
    options.designPlaces = std::move(places);
    options.designCalibrates = design.calibrates;
    return ExitDone;
}

std::string applyRowDesign(const std::string& path, RunnerOptions& options)
{
    const std::string designPath = path; // path may be options' own input, replaced below
    DesignArguments design;
    std::string error;
    if (!designArguments(designPath, design, error))
        return error;
    std::optional<RunnerOptions> parsed = parseRunnerOptions(design.args, error);
    if (!parsed)
        return designPath.substr(designPath.find_last_of('/') + 1) + ": " + error;
    RunnerOptions& o = *parsed;
    std::ostringstream refused;
    if (takeVariability(design.variability, designPath.substr(designPath.find_last_of('/') + 1),
                        o, refused) != ExitDone) {
        std::string message = refused.str();
        if (message.rfind("vexa-run: ", 0) == 0)
            message.erase(0, 10);
        while (!message.empty() && message.back() == '\n')
            message.pop_back();
        return message;
    }
    // The study names each variant's files: the design's outputs are not the row's.
    o.resultsPath.clear();
    o.reportPath.clear();
    o.csvFolder.clear();
    o.jsonPath.clear();
    o.pdfPath.clear();
    o.rocksCsvPath.reset();
    for (const char* output : {"--results", "--report", "--csv", "--json", "--pdf", "--rocks-csv"})
        design.places.erase(output);
    options = std::move(o);
    options.designPath = designPath;
    options.barriers = std::move(design.barriers);
    options.designPlaces = std::move(design.places);
    return {};
}

} // namespace vexa::runner
