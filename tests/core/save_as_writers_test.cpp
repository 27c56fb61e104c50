// The results file and the report saved through the save-as routine, on real files.
#include "io/results_file.h"
#include "io/safe_write.h"
#include "io/text_report.h"

#include "results_file_fixture.h"
#include "save_as_scripted.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace vexa {
namespace {

namespace fs = std::filesystem;

class SaveAsWritersTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vexa-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        platform_.realFiles = true;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    static std::string contents(const std::string& file)
    {
        std::string bytes;
        EXPECT_TRUE(readWholeFile(file, bytes).ok());
        return bytes;
    }

    fs::path dir_;
    testing::ScriptedSave platform_;
};

TEST_F(SaveAsWritersTest, ReplacingAFileWritesItsPathIntoTheResultsFile)
{
    const RunResults results = testing::workedExampleResults();
    const std::string target = path("OLD.VXA");
    ASSERT_TRUE(writeFileAtomically(target, "old").ok());
    platform_.dialogAnswers = {SaveDialogAnswer::chosen(target)};
    platform_.replaceAnswers = {true};
    std::string currentPath = "C:\\SLOPES\\ROAD1.DAT";
    const SaveAsWrite written = writeResultsFile(results, currentPath, "R", platform_);
    EXPECT_TRUE(written.written);
    EXPECT_TRUE(written.replacedCurrentPath);
    EXPECT_EQ(currentPath, target);
    const std::string bytes = contents(target);
    EXPECT_NE(bytes.find("\r\n\"" + target + "\",\"Spherical Rock:"), std::string::npos);
    // The charts and tables keep the captions they were built with.
    EXPECT_NE(bytes.find("\"Rocks Stopped  -  C:\\SLOPES\\ROAD1.DAT\",3"), std::string::npos);
}

TEST_F(SaveAsWritersTest, ANewReportLeavesTheCurrentPathAndCancelWritesNothing)
{
    const RunResults results = testing::workedExampleResults();
    ReportTexts texts;
    texts.currentPath = "C:\\SLOPES\\ROAD1.DAT";
    platform_.dialogAnswers = {SaveDialogAnswer::chosen(path("new.doc")),
                               SaveDialogAnswer::cancelled()};
    std::string currentPath = texts.currentPath;
    EXPECT_TRUE(writeTextReport(texts, results, currentPath, platform_));
    EXPECT_EQ(currentPath, "C:\\SLOPES\\ROAD1.DAT");
    EXPECT_EQ(contents(path("new.doc")).rfind("VEXA Input File -C:\\SLOPES\\ROAD1.DAT\r\n", 0), 0u);
    EXPECT_TRUE(platform_.questions.empty());

    EXPECT_FALSE(writeTextReport(texts, results, currentPath, platform_));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    EXPECT_TRUE(platform_.errors.empty());
}

TEST_F(SaveAsWritersTest, AFailedWriteShowsTheWritersMessageAndKeepsTheOldFile)
{
    const std::string target = path("missing-folder/x.vxa");
    platform_.dialogAnswers = {SaveDialogAnswer::chosen(target)};
    std::string currentPath = "P";
    EXPECT_FALSE(writeResultsFile(testing::workedExampleResults(), currentPath, "R", platform_));
    ASSERT_EQ(platform_.errors.size(), 1u);
    EXPECT_STREQ(platform_.errors[0].message, "Cannot Proceed");
    EXPECT_STREQ(platform_.errors[0].title, "Save Error");
    EXPECT_EQ(platform_.errors[0].helpTopic, 190);
    EXPECT_FALSE(fs::exists(target));
}

} // namespace
} // namespace vexa
