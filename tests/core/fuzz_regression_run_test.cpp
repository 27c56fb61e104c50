// The faults fuzz/fuzz_run found, replayed: each file in
// tests/data/fuzz-regressions/fuzz_run/ is a fuzzer input (its first byte picks the
// rock, the rest is the input data file). Its run must end with one of vexa-run's
// statuses; a completed run shows no NaN or infinity in its summary, results file or
// report, and its results file opens again; a refused or failed run says why and writes
// nothing.
#include "../fuzz/fuzz_run_rocks.h"
#include "app/runner/runner.h"
#include "core/fuzz_regressions.h"
#include "core/input_file_temp_dir.h"
#include "io/results_file.h"
#include "io/safe_write.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace vexa::runner {
namespace {

namespace fs = std::filesystem;

bool showsNoBadNumber(const std::string& text)
{
    return text.find("NaN") == std::string::npos && text.find("1E+999") == std::string::npos;
}

class FuzzRegressionRun : public ::testing::TestWithParam<std::string>
{
  protected:
    testing::TempDir dir_;
};

TEST_P(FuzzRegressionRun, EndsSoundly)
{
    std::string input;
    ASSERT_TRUE(readWholeFile(
                    (vexa::testing::fuzzRegressionFolder("fuzz_run") / GetParam()).string(), input)
                    .ok());
    ASSERT_FALSE(input.empty());
    const std::string slope = dir_.file("slope.dat");
    const std::string results = dir_.file("slope.vxa");
    const std::string report = dir_.file("slope.doc");
    testing::putBytes(slope, input.substr(1));
    std::vector<std::string> args = {slope, "--results", results, "--report", report};
    for (const std::string& option : fuzzing::fuzzRunOptions(static_cast<unsigned char>(input[0])))
        args.push_back(option);

    std::ostringstream out, err;
    const int status = runVexaRun(args, out, err);
    SCOPED_TRACE(err.str());
    ASSERT_TRUE(status == ExitDone || status == ExitFileError || status == ExitRefused ||
                status == ExitRunFailed)
        << status;
    if (status != ExitDone) {
        EXPECT_NE(err.str().find("vexa-run: "), std::string::npos);
        EXPECT_FALSE(fs::exists(results));
        EXPECT_FALSE(fs::exists(report));
        return;
    }
    EXPECT_TRUE(showsNoBadNumber(out.str())) << out.str();
    std::string resultsBytes, reportBytes;
    ASSERT_TRUE(readWholeFile(results, resultsBytes).ok());
    ASSERT_TRUE(readWholeFile(report, reportBytes).ok());
    EXPECT_TRUE(showsNoBadNumber(resultsBytes));
    EXPECT_TRUE(showsNoBadNumber(reportBytes));
    RunResults read;
    ResultsFilePageTexts pages;
    EXPECT_TRUE(readResultsFile(resultsBytes, read, pages).ok()) << "the saved results open again";
}

INSTANTIATE_TEST_SUITE_P(Saved, FuzzRegressionRun,
                         ::testing::ValuesIn(vexa::testing::fuzzRegressionInputs("fuzz_run")),
                         vexa::testing::fuzzRegressionCaseName);

} // namespace
} // namespace vexa::runner
