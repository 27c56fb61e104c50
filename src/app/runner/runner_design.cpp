// The design file's tables as vexa-run's options: [slope] names the slope as the input
// or an import, [run] the settings, [outputs] the files, [title-block] the report's title.
#include "app/runner/runner_design.h"

#include "app/runner/runner.h"

#include <algorithm>
#include <ostream>

namespace vexa::runner {

namespace {

// Run settings beyond the set-up screens' fields that a design may give.
const char* const kMoreRunOptions[] = {"seed"};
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
    return v;
}

int applyDesignFile(const std::vector<std::string>& args, RunnerOptions& options,
                    std::ostream& err)
{
    const std::string designPath = options.input;
    const DesignRead read = readDesignFile(designPath, designVocabulary());
    if (!read.ok) {
        err << "vexa-run: " << read.error << "\n";
        return ExitRefused;
    }
    std::vector<std::string> all;
    std::map<std::string, std::string> places;
    bool namesSlope = false;
    const std::string file = designPath.substr(designPath.find_last_of('/') + 1);
    for (const DesignEntry& e : read.design.entries) {
        const std::string place =
            file + ", line " + std::to_string(e.line) + " (" + e.table + "." + e.key + ")";
        if (e.table == "slope" && e.key == "input") {
            all.push_back(e.text);
            namesSlope = true;
            continue;
        }
        namesSlope = namesSlope || (e.table == "slope" && e.key == "import");
        if (e.text == "false")
            continue;
        all.push_back("--" + e.key);
        if (e.text != "true")
            all.push_back(e.text);
        places["--" + e.key] = place;
    }
    if (!namesSlope) {
        err << "vexa-run: " << file
            << ": no slope; give [slope] input = \"FILE.dat\" or import = \"PROFILE\"\n";
        return ExitRefused;
    }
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
    std::string error;
    std::optional<RunnerOptions> parsed = parseRunnerOptions(all, error);
    if (!parsed) {
        err << "vexa-run: " << error << "\nTry 'vexa-run --help'.\n";
        return ExitRefused;
    }
    // The streams' threads do not carry barriers (sim/run_on_streams.cpp refuses them).
    if (!read.design.barriers.empty() && parsed->generator == RandomGenerator::Xoshiro) {
        err << "vexa-run: " << file
            << ": barriers run on the program's generator only; leave out --generator "
               "xoshiro and --threads\n";
        return ExitRefused;
    }
    options = std::move(*parsed);
    options.designPath = designPath;
    options.barriers = read.design.barriers;
    options.designPlaces = std::move(places);
    return ExitDone;
}

} // namespace vexa::runner
