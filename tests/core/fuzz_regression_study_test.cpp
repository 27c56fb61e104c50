// The faults fuzz/fuzz_study_file found, replayed: each file in
// tests/data/fuzz-regressions/fuzz_study_file/ is read as a study is, once to count its
// rows and then row by row. Either it is refused, or both passes give the same rows, on
// lines that grow from row to row.
#include "app/runner/study_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace vexa::runner {
namespace {

namespace fs = std::filesystem;

const fs::path kDir = fs::path(VEXA_TEST_DATA_DIR) / "fuzz-regressions" / "fuzz_study_file";

std::vector<std::string> savedInputs()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kDir))
        names.push_back(entry.path().filename().string());
    return names;
}

class FuzzRegressionStudy : public ::testing::TestWithParam<std::string>
{
};

TEST_P(FuzzRegressionStudy, RefusedOrReadTheSameTwiceOnGrowingLines)
{
    StudyReader reader;
    StudyPlan plan;
    std::string error;
    std::vector<int> lines;
    const int status = readStudyFile((kDir / GetParam()).string(), reader, plan, error,
                                     [&lines](const StudyVariant& v) { lines.push_back(v.line); });
    if (status != ExitDone)
        return;
    StudyVariant variant;
    std::vector<int> again;
    while (reader.next(variant))
        again.push_back(variant.line);
    EXPECT_EQ(again, lines);
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_LT(lines[i - 1], lines[i]) << "row " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Saved, FuzzRegressionStudy, ::testing::ValuesIn(savedInputs()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
} // namespace vexa::runner
