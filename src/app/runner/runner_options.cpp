// Parsing the command line of vexa-run.
#include "app/runner/runner_options.h"

#include "io/design_file.h"

#include <charconv>
#include <utility>

namespace vexa::runner {

namespace {

struct TextOption
{
    const char* name;
    std::optional<std::string> RunnerOptions::*field;
};

// A slope imported from a profile instead of an input data file.
constexpr TextOption kImportOptions[] = {
    {"import", &RunnerOptions::importProfile},
    {"materials", &RunnerOptions::materials},
    {"layer", &RunnerOptions::layer},
    {"units", &RunnerOptions::units},
    {"start-zone", &RunnerOptions::startZone},
    {"points", &RunnerOptions::points},
    {"roughness", &RunnerOptions::roughness},
    {"tangential", &RunnerOptions::tangential},
    {"normal", &RunnerOptions::normal},
    {"remarks", &RunnerOptions::remarks},
    {"write-input", &RunnerOptions::writeInput},
    {"columns", &RunnerOptions::columns},
    {"gap", &RunnerOptions::gap},
    {"arc-sag", &RunnerOptions::arcSag},
    {"shift-x", &RunnerOptions::shiftX},
    {"simplify", &RunnerOptions::simplify},
};

std::optional<std::string> RunnerOptions::*importOption(const std::string& name)
{
    for (const TextOption& option : kImportOptions) {
        if (name == option.name)
            return option.field;
    }
    return nullptr;
}

// The options whose value is the name of a file or folder to write or read.
bool namesAFile(const std::string& option)
{
    static constexpr const char* kFileOptions[] = {
        "results", "report", "csv",       "json",        "pdf",       "study",
        "out",     "import", "materials", "write-input", "rocks-csv", "title-block",
        "calibrate"};
    for (const char* name : kFileOptions) {
        if (option == name)
            return true;
    }
    return false;
}

bool parseJobs(const std::string& text, int& jobs)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 1 || value > 1024)
        return false;
    jobs = value;
    return true;
}

bool parseStreamSeed(const std::string& text, std::uint64_t& seed)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        return false;
    seed = value;
    return true;
}

// The seed's range depends on the generator, which may come later on the line.
bool readSeed(const std::optional<std::string>& text, RunnerOptions& options, std::string& error)
{
    if (!text)
        return true;
    if (options.generator == RandomGenerator::Xoshiro) {
        if (parseStreamSeed(*text, options.stream.studySeed))
            return true;
        error = "--seed needs a whole number from 0 to 18446744073709551615 with --generator "
                "xoshiro, not '" +
                *text + "'";
        return false;
    }
    if (parseSeed(*text, options.seed))
        return true;
    error = "--seed needs a whole number from 0 to 16777215, not '" + *text + "'";
    return false;
}

} // namespace

std::vector<std::string> settingOptionNames()
{
    std::vector<std::string> names;
    for (const RunSettingField& field : kRunSettingFields)
        names.emplace_back(field.option);
    return names;
}

std::vector<std::string> importOptionNames()
{
    std::vector<std::string> names;
    for (const TextOption& option : kImportOptions)
        names.emplace_back(option.name);
    return names;
}

bool parseSeed(const std::string& text, std::uint32_t& seed)
{
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty() || value > 0xFFFFFFu)
        return false;
    seed = value;
    return true;
}

const char* runnerUsage()
{
    return "Usage: vexa-run INPUT.dat [options]\n"
           "       vexa-run --import PROFILE [import options] (--write-input FILE.dat | "
           "[options])\n"
           "\n"
           "Runs a rock-fall simulation of the slope in INPUT.dat (current or legacy layout)\n"
           "without a screen, checks the file and the settings as the preview and set-up\n"
           "screens do, writes the requested files and prints a summary.\n"
           "\n"
           "Run settings (texts read like typed entries; defaults as on the screens):\n"
           "  --rocks N          Total Number of Rocks to be Simulated (100)\n"
           "  --vx V             Starting Velocity in X-Direction (1 ft/sec or 0.3 m/sec)\n"
           "  --vy V             Starting Velocity in Y-Direction (-1 ft/sec or -0.3 m/sec)\n"
           "  --density D        Rock Density (165 lb/ft^3 or 2646 kg/m^3)\n"
           "  --shape S          Spherical, Cylindrical or Discoidal (Spherical)\n"
           "  --diameter D       Diameter (required)\n"
           "  --length L         Length (Cylindrical)\n"
           "  --thickness T      Thickness (Discoidal)\n"
           "  --start-cell K     Starting Cell Number (1)\n"
           "  --end-cell K       Ending Cell Number (the number of cells)\n"
           "\n"
           "Profile import (a CSV of X,Y[,material] points or a DXF section in place of\n"
           "INPUT.dat, checked as the wizard checks typed cells):\n"
           "  --import PROFILE   the profile: .dxf is read as DXF, anything else as CSV\n"
           "  --materials TABLE  CSV of material,surface roughness,tangential coefficient,\n"
           "                     normal coefficient\n"
           "  --roughness R, --tangential T, --normal N\n"
           "                     values of the cells without a material (else the table's\n"
           "                     row named default)\n"
           "  --layer NAMES      DXF: the pieces on these layers (names or patterns with * and\n"
           "                     ?, comma separated; else every layer). Every LWPOLYLINE,\n"
           "                     POLYLINE, LINE and ARC is joined end to end into one\n"
           "                     section, each cell on the material its layer names\n"
           "  --gap G            DXF: ends at most G apart are joined (0.01 length unit)\n"
           "  --arc-sag S        DXF: arcs become segments standing off them by at most S\n"
           "                     (0.1 length unit); the drawing's $INSUNITS is honoured\n"
           "  --columns LIST     CSV: X,Y[,MATERIAL] by position from 1 or header name, or a\n"
           "                     point export PNEZD or PENZD (X the distance along the points,\n"
           "                     Y the elevation, the description a material when the table\n"
           "                     has it)\n"
           "  --reverse          mirror a section that falls towards decreasing X\n"
           "  --shift-x DX       add DX to every X (else a section starting left of 0 is\n"
           "                     shifted to start at 0)\n"
           "  --monotone         drop the points whose X steps back, rather than refuse\n"
           "  --merge            merge straight runs of cells of the same material\n"
           "  --simplify TOL     Douglas-Peucker: drop points while the line moves by at most\n"
           "                     TOL (length unit)\n"
           "  --units U          Units of Measure: U.S. or Metric (U.S., or a DXF drawing's)\n"
           "  --start-zone TOP,BASE   Initial Y-Top and Y-Base Starting Zone Coordinates\n"
           "  --points X1[,X2,X3]     Analysis Point X-Coordinates\n"
           "  --remarks TEXT     Remarks\n"
           "  --write-input FILE write the input data file (.dat), replacing FILE, and stop\n"
           "\n"
           "Output:\n"
           "  --results FILE     write the results file (.vxa), replacing FILE\n"
           "  --report FILE      write the text report (.doc), replacing FILE\n"
           "  --csv DIR          write the results as CSV tables into DIR (created if missing)\n"
           "  --json FILE        write the results as one JSON document\n"
           "  --pdf FILE         write the whole report as one PDF, replacing FILE\n"
           "                     (not in a build without the desktop toolkit)\n"
           "  --allow-long-pdf   write a PDF of more than 500 pages (refused otherwise)\n"
           "  --rocks-csv FILE   write one row per released rock (also rocks.csv in --csv DIR\n"
           "                     and a rocks table in --json)\n"
           "  --runout-step S    step of the fine retention curve in runout-curve.csv\n"
           "                     (1 length unit)\n"
           "  --reference-x X    also give the retention curve as distance from X (the toe)\n"
           "  --stop-speed V     a rock stops at an impact slower than V, in the file's\n"
           "                     velocity unit (3: the program's rule, so 3 ft/sec in a U.S.\n"
           "                     file but 3 m/sec, about 9.8 ft/sec, in a metric one: the same\n"
           "                     slope in the two unit systems stops rocks differently)\n"
           "  --title-block FILE the PDF report's title block: lines \"field: value\"\n"
           "  --project, --site, --client, --engineer, --checker TEXT\n"
           "                     the title block's fields (each wins over the file's)\n"
           "  --seed STATE       start state of the random generator (327680); with\n"
           "                     --generator xoshiro the seed of the run's streams\n"
           "                     (0 to 18446744073709551615)\n"
           "  --generator G      program: the program's generator (2^24 states, one\n"
           "                     sequence for the whole run; the default), or xoshiro:\n"
           "                     xoshiro256** (Blackman and Vigna, 2018) seeded by\n"
           "                     SplitMix64, each rock on its own stream hashed from the\n"
           "                     seed and the rock number\n"
           "  --threads N        with --generator xoshiro, run the rocks on N threads (1);\n"
           "                     the results are the same for every N\n"
           "  --quiet            print no summary\n"
           "  --help             show this help\n"
           "\n"
           "Calibration (the slope's coefficients fitted to what was seen on site):\n"
           "  vexa-run --calibrate CALIBRATION.toml  (or a design file with [calibration])\n"
           "  --calibrate FILE   a design file whose [calibration] table names the\n"
           "                     observations (CSV), the coefficients to fit with their\n"
           "                     bounds and start, and the calibrated files it writes\n"
           "                     (--pdf FILE: also its PDF report)\n"
           "\n"
           "Studies (many runs):\n"
           "  vexa-run --study STUDY.csv --out DIR [--jobs N] [--pdf]\n"
           "  --study FILE       run every row of FILE (columns: input and the settings above\n"
           "                     without dashes, and seed; a blank cell takes the default)\n"
           "  --out DIR          write summary.csv and each variant's files into DIR\n"
           "  --jobs N           variants run at the same time (one per core)\n"
           "  --pdf              also write each variant's PDF report\n"
           "  --summary-only     write no variant's files, only the summary\n"
           "  --replicates N     run each variant N times, each on its own xoshiro256**\n"
           "                     stream (the row's seed, variant, replicate); the summary\n"
           "                     gives each value's mean and 5-95% band (a replicates\n"
           "                     column sets a row's own; one replicate runs on the\n"
           "                     program's generator)\n"
           "  --shard K/N        run the rows K, K+N, ... into DIR/summary-K-of-N.csv\n"
           "  --resume           skip the rows already in the shard's summary\n"
           "  --replace          remove another study's files (summary*.csv, design.*,\n"
           "                     variant-NN*) from DIR first; without it such a folder is\n"
           "                     refused\n"
           "  vexa-run --merge DIR... --out DIR\n"
           "                     join the shards' summaries into summary.csv and design.csv\n"
           "  Catchment columns: toe-cell, ditch-width, ditch-slope (H:V or flat),\n"
           "  ditch-roughness, ditch-tangential, ditch-normal, road-width, point-at-shoulder\n"
           "  (1-3); cellK-roughness, cellK-tangential, cellK-normal; tag.NAME is carried\n"
           "  into the summary. A shaped slope is written as DIR/variant-NN.dat.\n"
           "  A row's input may be a design file (DESIGN.toml); barrierK-x, barrierK-height\n"
           "  and barrierK-capacity then vary its barrier K, and the summary gives each\n"
           "  barrier's figures.\n"
           "\n"
           "Options take --name VALUE or --name=VALUE. Exit status: 0 done, 1 a file could\n"
           "not be read or written, 2 a refused option or entry, 3 the run failed,\n"
           "130 interrupted (Ctrl+C, SIGTERM or SIGHUP; nothing is written).\n";
}

std::optional<RunnerOptions> parseRunnerOptions(const std::vector<std::string>& args,
                                                std::string& error)
{
    RunnerOptions options;
    bool haveInput = false;
    std::optional<std::string> seedText;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
            if (haveInput) {
                // --merge DIR...; otherwise refused as a second input file.
                options.mergeFolders.push_back(arg);
                continue;
            }
            options.input = arg;
            haveInput = true;
            continue;
        }
        std::string name = arg.substr(2);
        std::optional<std::string> inlineValue;
        if (const size_t eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        if (name == "help" || name == "quiet" || name == "merge" || name == "resume" ||
            name == "summary-only" || name == "reverse" || name == "monotone" ||
            name == "replace" || name == "allow-long-pdf") {
            if (inlineValue) {
                error = "option --" + name + " takes no value";
                return std::nullopt;
            }
            (name == "help"             ? options.help
             : name == "quiet"          ? options.quiet
             : name == "resume"         ? options.resume
             : name == "merge"          ? options.merge
             : name == "reverse"        ? options.reverse
             : name == "monotone"       ? options.monotone
             : name == "replace"        ? options.replace
             : name == "allow-long-pdf" ? options.allowLongPdf
                                        : options.summaryOnly) = true;
            continue;
        }
        // In a study, --pdf without a value asks for each variant's PDF.
        if (name == "pdf" && !inlineValue &&
            (i + 1 == args.size() || args[i + 1].rfind("--", 0) == 0)) {
            options.pdfPerVariant = true;
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            error = "option --" + name + " needs a value";
            return std::nullopt;
        }
        if (value.empty() && namesAFile(name)) {
            // An empty name would silently write or read nothing.
            error = "option --" + name + " needs a file name, not an empty one";
            return std::nullopt;
        }
        if (const std::optional<RunSetting> setting = runSettingOfOption(name)) {
            options.setting(*setting) = value;
            continue;
        }
        if (const auto field = importOption(name) ? importOption(name) : designOption(name)) {
            options.*field = value;
            continue;
        }
        if (name == "results") {
            options.resultsPath = value;
        } else if (name == "report") {
            options.reportPath = value;
        } else if (name == "csv") {
            options.csvFolder = value;
        } else if (name == "json") {
            options.jsonPath = value;
        } else if (name == "calibrate") {
            options.calibratePath = value;
        } else if (name == "study") {
            options.studyPath = value;
        } else if (name == "out") {
            options.outFolder = value;
        } else if (name == "jobs") {
            if (!parseJobs(value, options.jobs)) {
                error = "--jobs needs a whole number from 1 to 1024, not '" + value + "'";
                return std::nullopt;
            }
        } else if (name == "shard") {
            if (!parseShard(value, options, error))
                return std::nullopt;
        } else if (name == "replicates") {
            if (!parseReplicates(value, options.replicates, error))
                return std::nullopt;
        } else if (name == "pdf") {
            options.pdfPath = value;
        } else if (name == "seed") {
            seedText = value;
        } else if (name == "generator") {
            if (value != "program" && value != "xoshiro") {
                error = "--generator needs program or xoshiro, not '" + value + "'";
                return std::nullopt;
            }
            options.generator =
                value == "xoshiro" ? RandomGenerator::Xoshiro : RandomGenerator::Program;
        } else if (name == "threads") {
            if (!parseJobs(value, options.threads)) {
                error = "--threads needs a whole number from 1 to 1024, not '" + value + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option --" + name;
            return std::nullopt;
        }
    }
    if (!readSeed(seedText, options, error))
        return std::nullopt;
    // A design file may choose the generator itself: its options and these are checked
    // together once the design is read.
    if (options.threads > 1 && options.generator != RandomGenerator::Xoshiro &&
        !isDesignFilePath(options.input)) {
        error = "--threads needs --generator xoshiro: the program's generator is one sequence "
                "for the whole run";
        return std::nullopt;
    }
    if (!checkStudyPartOptions(options, haveInput, error))
        return std::nullopt;
    if (options.merge && !options.mergeFolders.empty())
        return options;
    if (!options.studyPath.empty()) {
        if (options.generator != RandomGenerator::Program || options.threads != 1) {
            error = "--generator and --threads are for one run; a study's rows use the "
                    "program's generator";
            return std::nullopt;
        }
        if (haveInput) {
            error = "a study names its input files in its rows, not '" + options.input + "'";
            return std::nullopt;
        }
        if (options.outFolder.empty()) {
            error = "--study needs --out DIR, the folder of its outputs";
            return std::nullopt;
        }
        for (const RunSettingField& field : kRunSettingFields) {
            if (options.setting(field.id)) {
                error = std::string("--") + field.option +
                        " is for one run; a study takes its settings from its rows";
                return std::nullopt;
            }
        }
        for (const TextOption& option : kImportOptions) {
            if (options.*(option.field)) {
                error = std::string("--") + option.name +
                        " is for one run; a study's rows name input data files";
                return std::nullopt;
            }
        }
        const std::pair<const char*, const std::string*> singleRunOutputs[] = {
            {"--results", &options.resultsPath},
            {"--report", &options.reportPath},
            {"--csv", &options.csvFolder},
            {"--json", &options.jsonPath},
            {"--pdf", &options.pdfPath}};
        for (const auto& [option, path] : singleRunOutputs) {
            if (!path->empty()) {
                error = std::string(option) + " is for one run; a study writes into --out";
                return std::nullopt;
            }
        }
        if (options.rocksCsvPath) {
            error = "--rocks-csv is for one run; a study writes into --out";
            return std::nullopt;
        }
        return options;
    }
    if (options.replace) {
        error = "--replace is for a study (--study FILE)";
        return std::nullopt;
    }
    if (!options.outFolder.empty() || options.jobs != 0) {
        error = "--out and --jobs are for a study (--study FILE)";
        return std::nullopt;
    }
    if (options.pdfPerVariant) {
        error = "option --pdf needs a value";
        return std::nullopt;
    }
    if (haveInput && options.importProfile) {
        error = "give an input file or --import, not both";
        return std::nullopt;
    }
    if (!haveInput && !options.importProfile && !options.help && options.calibratePath.empty()) {
        error = "no input file given";
        return std::nullopt;
    }
    return options;
}

} // namespace vexa::runner
