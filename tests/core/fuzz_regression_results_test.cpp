// The faults fuzz/fuzz_results_file found, replayed: each file in
// tests/data/fuzz-regressions/fuzz_results_file/ is read as a results file. Either the
// reader refuses it with the open command's conditions, or the data and statistics
// pages of every point with data show no NaN and no infinity.
#include "analysis/statistics_texts.h"
#include "fuzz_regressions.h"
#include "io/results_file.h"
#include "io/safe_write.h"
#include "showable_texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace vexa {
namespace {

namespace fs = std::filesystem;

const fs::path kDir = vexa::testing::fuzzRegressionFolder("fuzz_results_file");

using testing::isShowable;

class FuzzRegressionResults : public ::testing::TestWithParam<std::string>
{
};

TEST_P(FuzzRegressionResults, RefusedOrShownWithoutBadNumbers)
{
    std::string bytes;
    ASSERT_TRUE(readWholeFile((kDir / GetParam()).string(), bytes).ok());
    RunResults results;
    ResultsFilePageTexts pages;
    const FileOutcome outcome = readResultsFile(bytes, results, pages);
    if (!outcome.ok()) {
        EXPECT_TRUE(outcome.condition == FileCondition::BadFormat ||
                    outcome.condition == FileCondition::ReadPastEnd);
        return;
    }
    EXPECT_TRUE(isShowable(pages.analysisPointLine)) << pages.analysisPointLine;
    for (int k = 1; k <= 3; ++k) {
        if (!results.hasData(k))
            continue;
        SCOPED_TRACE("analysis point " + std::to_string(k));
        testing::expectShowablePointTexts(results, k);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saved, FuzzRegressionResults,
    ::testing::ValuesIn(vexa::testing::fuzzRegressionInputs("fuzz_results_file")),
    vexa::testing::fuzzRegressionCaseName);

} // namespace
} // namespace vexa
