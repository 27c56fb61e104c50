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
        if (name == "help" || name == "quiet") {
            if (inlineValue) {
                error = "option --" + name + " takes no value";
                return std::nullopt;
            }
            (name == "help" ? options.help : options.quiet) = true;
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
        if (name == "results" || name == "report") {
            // An empty name would silently write nothing.
            if (value.empty()) {
                error = "option --" + name + " needs a file name, not an empty one";
                return std::nullopt;
            }
            (name == "results" ? options.resultsPath : options.reportPath) = value;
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
    if (!haveInput && !options.help) {
        error = "no input file given";
        return std::nullopt;
    }
    return options;
}

} // namespace vexa::runner
