// Parsing the command line of vexa-run.
#include "app/runner/runner_options.h"

#include <charconv>

namespace vexa::runner {

namespace {

struct TextOption
{
    const char* name;
    std::optional<std::string> RunnerOptions::*field;
};

constexpr TextOption kTextOptions[] = {
    {"rocks", &RunnerOptions::rocks},
    {"vx", &RunnerOptions::vx},
    {"vy", &RunnerOptions::vy},
    {"density", &RunnerOptions::density},
    {"shape", &RunnerOptions::shape},
    {"diameter", &RunnerOptions::diameter},
    {"length", &RunnerOptions::length},
    {"thickness", &RunnerOptions::thickness},
    {"start-cell", &RunnerOptions::startCell},
    {"end-cell", &RunnerOptions::endCell},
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
};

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

} // namespace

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
           "Profile import (a CSV of X,Y[,material] points or a DXF polyline in place of\n"
           "INPUT.dat, checked as the wizard checks typed cells):\n"
           "  --import PROFILE   the profile: .dxf is read as DXF, anything else as CSV\n"
           "  --materials TABLE  CSV of material,surface roughness,tangential coefficient,\n"
           "                     normal coefficient\n"
           "  --roughness R, --tangential T, --normal N\n"
           "                     values of the cells without a material (else the table's\n"
           "                     row named default)\n"
           "  --layer NAME       DXF: the first polyline on this layer (else the first)\n"
           "  --merge            merge straight runs of cells of the same material\n"
           "  --units U          Units of Measure: U.S. or Metric (U.S.)\n"
           "  --start-zone TOP,BASE   Initial Y-Top and Y-Base Starting Zone Coordinates\n"
           "  --points X1[,X2,X3]     Analysis Point X-Coordinates\n"
           "  --remarks TEXT     Remarks\n"
           "  --write-input FILE write the input data file (.dat), replacing FILE, and stop\n"
           "\n"
           "Output:\n"
           "  --results FILE     write the results file (.vxa), replacing FILE\n"
           "  --report FILE      write the text report (.doc), replacing FILE\n"
           "  --seed STATE       start state of the random generator (327680)\n"
           "  --quiet            print no summary\n"
           "  --help             show this help\n"
           "\n"
           "Options take --name VALUE or --name=VALUE. Exit status: 0 done, 1 a file could\n"
           "not be read or written, 2 a refused option or entry, 3 the run failed,\n"
           "130 interrupted (Ctrl+C; nothing is written).\n";
}

std::optional<RunnerOptions> parseRunnerOptions(const std::vector<std::string>& args,
                                                std::string& error)
{
    RunnerOptions options;
    bool haveInput = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
            if (haveInput) {
                error = "more than one input file: '" + arg + "'";
                return std::nullopt;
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
        if (name == "help" || name == "quiet" || name == "merge") {
            if (inlineValue) {
                error = "option --" + name + " takes no value";
                return std::nullopt;
            }
            (name == "help"    ? options.help
             : name == "quiet" ? options.quiet
                               : options.merge) = true;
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
        bool known = false;
        for (const TextOption& option : kTextOptions) {
            if (name == option.name) {
                options.*(option.field) = value;
                known = true;
            }
        }
        if (known)
            continue;
        if (name == "results") {
            options.resultsPath = value;
        } else if (name == "report") {
            options.reportPath = value;
        } else if (name == "seed") {
            if (!parseSeed(value, options.seed)) {
                error = "--seed needs a whole number from 0 to 16777215, not '" + value + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option --" + name;
            return std::nullopt;
        }
    }
    if (haveInput && options.importProfile) {
        error = "give an input file or --import, not both";
        return std::nullopt;
    }
    if (!haveInput && !options.importProfile && !options.help) {
        error = "no input file given";
        return std::nullopt;
    }
    return options;
}

} // namespace vexa::runner
