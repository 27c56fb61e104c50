// The command line of vexa-run: one input data file and the run settings, named after
// the set-up screens' fields, as texts that the screens' checks then read.
#pragma once

#include "io/design_file.h"
#include "io/run_setting_fields.h"
#include "model/barrier.h"
#include "model/run_tallies.h"
#include "sim/stream_random.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vexa::runner {

// The generator of a run: the program's (2^24 states, one sequence for the whole run) or
// the 64-bit one (xoshiro256**, one stream per rock hashed from a StreamKey).
enum class RandomGenerator { Program, Xoshiro };

struct RunnerOptions
{
    std::string input;
    // The run settings' texts in the order of kRunSettingFields (io/run_setting_fields.h);
    // each unset one takes the screens' default for the file's unit system.
    std::array<std::optional<std::string>, kRunSettingCount> settings;
    std::optional<std::string>& setting(RunSetting s) { return settings[static_cast<size_t>(s)]; }
    const std::optional<std::string>& setting(RunSetting s) const
    {
        return settings[static_cast<size_t>(s)];
    }
    // A profile import in place of the input file (runner_import.h).
    std::optional<std::string> importProfile;
    std::optional<std::string> materials;
    std::optional<std::string> layer;
    std::optional<std::string> units;
    std::optional<std::string> startZone;
    std::optional<std::string> points;
    std::optional<std::string> roughness;
    std::optional<std::string> tangential;
    std::optional<std::string> normal;
    std::optional<std::string> remarks;
    std::optional<std::string> writeInput;
    // A study's reshaped slope: the input data file's bytes, read in place of the file
    // that input names (which gives the run its path).
    std::optional<std::string> inputBytes;
    std::optional<std::string> columns;
    std::optional<std::string> gap;
    std::optional<std::string> arcSag;
    std::optional<std::string> shiftX;
    std::optional<std::string> simplify;
    bool merge = false;
    bool reverse = false;
    bool monotone = false;
    std::string resultsPath;    // empty: no results file
    std::string reportPath;     // empty: no report
    std::string csvFolder;      // empty: no CSV tables
    std::string jsonPath;       // empty: no JSON document
    std::string pdfPath;        // empty: no PDF report
    bool pdfPerVariant = false; // a study's --pdf, without a value: one PDF per variant
    std::uint32_t seed = 327680;
    // With the 64-bit generator the run's stream is `stream` (a single run: --seed,
    // variant 0, replicate 0) and its rocks may run on `threads` threads.
    RandomGenerator generator = RandomGenerator::Program;
    sim::StreamKey stream;
    int threads = 1;
    // The rocks' own records, the stop rule, the retention curve and the report's title
    // block, as texts that design_options.cpp reads.
    std::optional<std::string> rocksCsvPath;
    std::optional<std::string> stopSpeed;
    std::optional<std::string> runoutStep;
    std::optional<std::string> referenceX;
    std::optional<std::string> titleBlockPath;
    std::optional<std::string> project;
    std::optional<std::string> site;
    std::optional<std::string> client;
    std::optional<std::string> engineer;
    std::optional<std::string> checker;
    // A study of many runs: its file, the folder of its outputs and the workers
    // (0: one per core).
    std::string studyPath;
    // --calibrate FILE, or a design file with a [calibration] table (calibration_run.h).
    std::string calibratePath;
    bool designCalibrates = false;
    std::string outFolder;
    int jobs = 0;
    bool replace = false; // a study may remove another study's files in its folder
    // A PDF of more pages than kLongReportPages is written only when asked for.
    bool allowLongPdf = false;
    bool quiet = false;
    bool help = false;
    // A study's parts (study_shards.h): --shard K/N (0/0: the whole study), --resume,
    // --summary-only, --replicates N (0: as the rows say), and --merge DIR... --out DIR.
    int shardIndex = 0;
    int shardCount = 0;
    bool resume = false;
    bool summaryOnly = false;
    int replicates = 0;
    std::vector<std::string> mergeFolders;
    // From a design file: its barriers and sampling lines, and where each option it
    // gave was written ("--rocks" -> "road.toml, line 7 (run.rocks)"), for messages.
    std::string designPath;
    std::vector<Barrier> barriers;
    std::map<std::string, std::string> designPlaces;
    // A design's materials, rock classes and seeders; whether the run draws them (false:
    // they hold one rock, one even seeder and no spread, so the run is the plain one),
    // and the most rocks its checks allow.
    Variability variability;
    bool drawsVariability = false;
    int maxRocks = kMaxRocks;
};

// Parses the arguments after the program name. Options take "--name VALUE" or
// "--name=VALUE"; a value may begin with a minus sign ("--vy -5"). On failure returns
// nothing and sets error to a one-line reason.
std::optional<RunnerOptions> parseRunnerOptions(const std::vector<std::string>& args,
                                                std::string& error);

// The names of the run settings and of the import options, without their dashes.
std::vector<std::string> settingOptionNames();
std::vector<std::string> importOptionNames();

// A --seed value: a whole number from 0 to 16777215.
bool parseSeed(const std::string& text, std::uint32_t& seed);

// --shard K/N and --replicates N; false with error set on a bad value.
bool parseShard(const std::string& text, RunnerOptions& options, std::string& error);
bool parseReplicates(const std::string& text, int& replicates, std::string& error);
// The options of a study's parts and the merge, once every option was read.
bool checkStudyPartOptions(RunnerOptions& options, bool haveInput, std::string& error);

// The option of that name among the design options above ("stop-speed"), or nullptr.
std::optional<std::string> RunnerOptions::*designOption(const std::string& name);

// The --help text.
const char* runnerUsage();

} // namespace vexa::runner
