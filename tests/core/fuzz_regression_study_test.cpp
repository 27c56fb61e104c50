// The faults fuzz/fuzz_study_file found, replayed: each file in
// tests/data/fuzz-regressions/fuzz_study_file/ is read as a study is, once to count its
// rows and then row by row. Either it is refused, or both passes give the same rows, on
// lines that grow from row to row.
#include "app/runner/study_file.h"
#include "fuzz_regressions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::runner {
namespace {

class FuzzRegressionStudy : public ::testing::TestWithParam<std::string>
{
};

TEST_P(FuzzRegressionStudy, RefusedOrReadTheSameTwiceOnGrowingLines)
{
    StudyReader reader;
    StudyPlan plan;
    std::string error;
    std::vector<int> lines;
    const int status = readStudyFile(
        (vexa::testing::fuzzRegressionFolder("fuzz_study_file") / GetParam()).string(), reader,
        plan, error, [&lines](const StudyVariant& v) { lines.push_back(v.line); });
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

INSTANTIATE_TEST_SUITE_P(
    Saved, FuzzRegressionStudy,
    ::testing::ValuesIn(vexa::testing::fuzzRegressionInputs("fuzz_study_file")),
    vexa::testing::fuzzRegressionCaseName);

} // namespace
} // namespace vexa::runner
