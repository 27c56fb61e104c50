// The faults fuzz/fuzz_results_file found, replayed: each file in
// tests/data/fuzz-regressions/fuzz_results_file/ is read as a results file. Either the
// reader refuses it with the open command's conditions, or the data and statistics
// pages of every point with data show no NaN and no infinity.
#include "showable_texts.h"
#include "analysis/statistics_texts.h"
#include "io/results_file.h"
#include "io/safe_write.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace vexa {
namespace {

namespace fs = std::filesystem;

const fs::path kDir = fs::path(VEXA_TEST_DATA_DIR) / "fuzz-regressions" / "fuzz_results_file";

std::vector<std::string> savedInputs()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kDir))
        names.push_back(entry.path().filename().string());
    return names;
}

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

INSTANTIATE_TEST_SUITE_P(Saved, FuzzRegressionResults, ::testing::ValuesIn(savedInputs()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
} // namespace vexa
