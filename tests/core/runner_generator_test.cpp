// vexa-run's choice of generator: the 64-bit one with its seed and threads, the program's
// by default, and the refusals of settings that do not fit the choice.
#include "app/runner/runner.h"
#include "app/runner/runner_options.h"
#include "io/safe_write.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace vexa::runner {
namespace {

namespace fs = std::filesystem;

TEST(RunnerGenerator, OptionsSelectTheGeneratorItsSeedAndThreads)
{
    std::string error;
    const auto plain = parseRunnerOptions({"a.dat", "--seed", "16777215"}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->generator, RandomGenerator::Program);
    EXPECT_EQ(plain->seed, 16777215u);
    EXPECT_EQ(plain->threads, 1);

    // The seed may come before the generator that decides its range.
    const auto streams = parseRunnerOptions(
        {"a.dat", "--seed", "18446744073709551615", "--generator=xoshiro", "--threads", "15"},
        error);
    ASSERT_TRUE(streams) << error;
    EXPECT_EQ(streams->generator, RandomGenerator::Xoshiro);
    EXPECT_EQ(streams->stream, (sim::StreamKey{18446744073709551615u, 0, 0}));
    EXPECT_EQ(streams->threads, 15);

    const struct
    {
        std::vector<std::string> args;
        const char* error;
    } refused[] = {
        {{"a.dat", "--generator", "mt19937"}, "--generator needs program or xoshiro, not 'mt19937'"},
        {{"a.dat", "--threads", "4"},
         "--threads needs --generator xoshiro: the program's generator is one sequence for the "
         "whole run"},
        {{"a.dat", "--generator", "xoshiro", "--threads", "0"},
         "--threads needs a whole number from 1 to 1024, not '0'"},
        {{"a.dat", "--seed", "16777216"},
         "--seed needs a whole number from 0 to 16777215, not '16777216'"},
        {{"a.dat", "--generator", "xoshiro", "--seed", "18446744073709551616"},
         "--seed needs a whole number from 0 to 18446744073709551615 with --generator xoshiro, "
         "not '18446744073709551616'"},
        {{"--study", "s.csv", "--out", "o", "--generator", "xoshiro"},
         "--generator and --threads are for one run; a study's rows use the program's generator"},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(parseRunnerOptions(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

class RunnerGeneratorRun : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vexa-gen-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The results file and JSON document of a run with these options.
    std::string outputsOf(std::vector<std::string> options, const std::string& name)
    {
        std::vector<std::string> args = {VEXA_EXAMPLES_DIR "/mountain_slope_long.dat",
                                         "--diameter",
                                         "1",
                                         "--rocks",
                                         "2000",
                                         "--quiet",
                                         "--results",
                                         (dir_ / (name + ".vxa")).string(),
                                         "--json",
                                         (dir_ / (name + ".json")).string()};
        args.insert(args.end(), options.begin(), options.end());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runVexaRun(args, out, err, RunnerEnvironment{}), ExitDone) << err.str();
        std::string results;
        std::string json;
        EXPECT_TRUE(readWholeFile((dir_ / (name + ".vxa")).string(), results).ok());
        EXPECT_TRUE(readWholeFile((dir_ / (name + ".json")).string(), json).ok());
        return results + json;
    }

    fs::path dir_;
};

TEST_F(RunnerGeneratorRun, StreamsGiveTheSameFilesOnAnyThreadsAndTheProgramsGeneratorIsTheDefault)
{
    const std::string one = outputsOf({"--generator", "xoshiro", "--seed", "99"}, "one");
    for (const char* threads : {"2", "7", "15"})
        EXPECT_EQ(outputsOf({"--generator", "xoshiro", "--seed", "99", "--threads", threads},
                            std::string("t") + threads),
                  one)
            << threads;
    EXPECT_NE(outputsOf({"--generator", "xoshiro", "--seed", "100"}, "other"), one);
    // Naming the program's generator changes nothing.
    EXPECT_EQ(outputsOf({"--generator", "program"}, "program"), outputsOf({}, "default"));
    EXPECT_NE(outputsOf({}, "default"), one);
}

} // namespace
} // namespace vexa::runner
