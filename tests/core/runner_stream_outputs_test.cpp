// vexa-run on the 64-bit streams: every CSV table (rocks.csv, the own percentiles and the
// retention curve included), the JSON document and --rocks-csv the same byte for byte on
// any number of threads, with the stop speed and the curve's options applied.
#include "runner_output_fixture.h"

#include <algorithm>
#include <filesystem>

namespace vexa::testing {
namespace {

namespace fs = std::filesystem;

class RunnerStreamOutputs : public RunnerOutputTest
{
  protected:
    // The run's files by name (the CSV folder's tables as csv/NAME), each read whole.
    std::vector<std::pair<std::string, std::string>> outputsOf(const std::vector<std::string>& args,
                                                               const std::string& threads)
    {
        const std::string name = "t" + threads;
        std::vector<std::string> all = args;
        all.insert(all.end(),
                   {"--generator", "xoshiro", "--threads", threads, "--quiet", "--csv", path(name),
                    "--json", path(name + ".json"), "--rocks-csv", path(name + "-rocks.csv")});
        EXPECT_EQ(run(all), runner::ExitDone) << err_.str();
        std::vector<std::pair<std::string, std::string>> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir_ / name))
            files.emplace_back("csv/" + entry.path().filename().string(),
                               bytes(name + "/" + entry.path().filename().string()));
        std::sort(files.begin(), files.end());
        files.emplace_back("json", bytes(name + ".json"));
        files.emplace_back("rocks-csv", bytes(name + "-rocks.csv"));
        return files;
    }

    static const std::string& fileOf(const std::vector<std::pair<std::string, std::string>>& files,
                                     const std::string& name)
    {
        static const std::string none;
        for (const auto& [n, b] : files) {
            if (n == name)
                return b;
        }
        ADD_FAILURE() << "no " << name;
        return none;
    }
};

TEST_F(RunnerStreamOutputs, EveryOutputIsTheSameOnOneTwoSevenAndFifteenThreads)
{
    const struct
    {
        const char* what;
        std::vector<std::string> args;
        const char* stopSpeed; // as the JSON gives it
    } cases[] = {
        {"road cut, the program's stop rule",
         {VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat", "--rocks", "1500", "--diameter", "1",
          "--seed", "18446744073709551557"},
         "3"},
        {"long mountain slope, own stop speed, fine curve from a reference X",
         {VEXA_EXAMPLES_DIR "/mountain_slope_long.dat", "--rocks", "1200", "--diameter", "2",
          "--seed", "7", "--stop-speed", "2.5", "--runout-step", "0.5", "--reference-x", "40"},
         "2.5"},
    };
    for (const auto& c : cases) {
        const auto one = outputsOf(c.args, "1");
        const std::string& rocks = fileOf(one, "csv/rocks.csv");
        EXPECT_EQ(fileOf(one, "rocks-csv"), rocks) << c.what;
        EXPECT_EQ(std::count(rocks.begin(), rocks.end(), '\n'), std::stol(c.args[2]) + 1) << c.what;
        for (const char* table : {"csv/rock-percentiles.csv", "csv/runout-curve.csv",
                                  "csv/runout-distances.csv", "csv/energy-distribution-1.csv"})
            EXPECT_FALSE(fileOf(one, table).empty()) << c.what << " " << table;
        const std::string& json = fileOf(one, "json");
        EXPECT_NE(json.find("\"generator\": {\"name\": \"xoshiro256**\", \"variant\": 0, "
                            "\"replicate\": 0}"),
                  std::string::npos)
            << c.what;
        EXPECT_NE(json.find(std::string("\"stopSpeed\": ") + c.stopSpeed + ","), std::string::npos)
            << c.what;
        EXPECT_NE(json.find("\"rocks\""), std::string::npos) << c.what;

        for (const char* threads : {"2", "7", "15"}) {
            const auto many = outputsOf(c.args, threads);
            ASSERT_EQ(many.size(), one.size()) << c.what << ", " << threads << " threads";
            for (size_t i = 0; i < one.size(); ++i) {
                EXPECT_EQ(many[i].first, one[i].first) << c.what << ", " << threads << " threads";
                EXPECT_TRUE(many[i].second == one[i].second)
                    << c.what << ", " << threads << " threads: " << one[i].first << " differs";
            }
        }
    }
}

// The JSON says which generator a run drew from: a seed means nothing without it.
TEST_F(RunnerStreamOutputs, TheJsonNamesTheProgramsGeneratorOfAPlainRun)
{
    ASSERT_EQ(run({VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat", "--rocks", "50", "--diameter",
                   "1", "--seed", "4242", "--quiet", "--json", path("plain.json")}),
              runner::ExitDone)
        << err_.str();
    const std::string json = bytes("plain.json");
    EXPECT_NE(json.find(" \"seed\": 4242,\n \"generator\": {\"name\": \"program\", \"variant\": "
                        "null, \"replicate\": null},\n"),
              std::string::npos)
        << json.substr(0, 400);
}

} // namespace
} // namespace vexa::testing
