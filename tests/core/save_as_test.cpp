// The save-as routine driven by scripted dialog answers.
#include "io/save_as.h"

#include "save_as_scripted.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using testing::ScriptedSave;

TEST(SaveAsTest, ProposesTheCurrentNameWithTheExtensionWantedInItsFolder)
{
    const struct
    {
        const char* currentPath;
        SaveFileKind kind;
        const char* proposed;
    } cases[] = {
        {"C:\\SLOPES\\ROAD1.DAT", SaveFileKind::InputData, "C:\\SLOPES\\ROAD1.DAT"},
        {"C:\\SLOPES\\road1.dat", SaveFileKind::InputData, "C:\\SLOPES\\road1.dat"},
        {"C:\\SLOPES\\ROAD1.DAT", SaveFileKind::Results, "C:\\SLOPES\\ROAD1.vxa"},
        {"/home/x/RUN.VXA", SaveFileKind::Results, "/home/x/RUN.VXA"},
        {"/home/x/quarry.dat", SaveFileKind::Image, "/home/x/quarry.bmp"},
        {"/home/x/quarry.dat", SaveFileKind::Report, "/home/x/quarry.doc"},
        // A folder's dot is not the file's; a name without one gets the extension added.
        {"/home/x.y/SLOPE", SaveFileKind::InputData, "/home/x.y/SLOPE.dat"},
        {"/home/x/.slope", SaveFileKind::Results, "/home/x/.slope.vxa"},
        {"", SaveFileKind::InputData, ""},
        {"AT", SaveFileKind::InputData, "AT.dat"},
    };
    for (const auto& c : cases) {
        ScriptedSave platform;
        platform.dialogAnswers.push_back(SaveDialogAnswer::cancelled());
        std::string current = c.currentPath;
        EXPECT_FALSE(saveAs(saveValuesFor(c.kind), current, platform).replacedCurrentPath);
        ASSERT_EQ(platform.dialogs.size(), 1u);
        EXPECT_EQ(platform.dialogs[0].proposedName, c.proposed) << c.currentPath;
        EXPECT_EQ(platform.dialogs[0].title, "Save File As...");
    }
}

TEST(SaveAsTest, PassesEachKindsExtensionAndFilter)
{
    const struct
    {
        SaveFileKind kind;
        const char* ext;
        const char* filter;
    } cases[] = {
        {SaveFileKind::InputData, "dat", "Data File (*.dat)|*.dat"},
        {SaveFileKind::Results, "vxa", "VEXA File (*.vxa)|*.vxa"},
        {SaveFileKind::Report, "doc", "Text File (*.doc)|*.doc"},
        {SaveFileKind::Image, "bmp", "Bitmap (*.bmp)|*.bmp"},
        {SaveFileKind::PdfReport, "pdf", "PDF Report (*.pdf)|*.pdf"},
        {SaveFileKind::Design, "toml", "Design File (*.toml)|*.toml"},
    };
    for (const auto& c : cases) {
        ScriptedSave platform;
        platform.dialogAnswers.push_back(SaveDialogAnswer::cancelled());
        std::string current;
        EXPECT_FALSE(saveAs(saveValuesFor(c.kind), current, platform).replacedCurrentPath);
        EXPECT_EQ(platform.dialogs.at(0).defaultExt, c.ext);
        EXPECT_EQ(platform.dialogs.at(0).filter, c.filter);
    }
}

TEST(SaveAsTest, CancelGivesNoPathAndChangesNothing)
{
    ScriptedSave platform;
    platform.dialogAnswers.push_back(SaveDialogAnswer::cancelled());
    std::string current = "/data/ROAD.DAT";
    const SaveAsAnswer answer = saveAs(saveValuesFor(SaveFileKind::Results), current, platform);
    EXPECT_FALSE(answer.replacedCurrentPath);
    EXPECT_FALSE(answer.savePath);
    EXPECT_EQ(current, "/data/ROAD.DAT");
    EXPECT_TRUE(platform.errors.empty());
}

TEST(SaveAsTest, NewFileReturnsItsPathWithoutQuestionAndKeepsCurrentPath)
{
    ScriptedSave platform;
    platform.dialogAnswers.push_back(SaveDialogAnswer::chosen("/out/new.vxa"));
    std::string current = "/data/ROAD.DAT";
    const SaveAsAnswer answer = saveAs(saveValuesFor(SaveFileKind::Results), current, platform);
    EXPECT_FALSE(answer.replacedCurrentPath);
    ASSERT_TRUE(answer.savePath);
    EXPECT_EQ(*answer.savePath, "/out/new.vxa");
    EXPECT_EQ(current, "/data/ROAD.DAT");
    EXPECT_TRUE(platform.questions.empty());
}

TEST(SaveAsTest, NoReopensTheDialogAndYesMakesThePathCurrentAndSaysSo)
{
    ScriptedSave platform;
    platform.existing = {"/out/OLD.DAT", "/out/OTHER.DAT"};
    platform.dialogAnswers = {SaveDialogAnswer::chosen("/out/OLD.DAT"),
                              SaveDialogAnswer::chosen("/out/OTHER.DAT")};
    platform.replaceAnswers = {false, true};
    std::string current = "/data/ROAD.DAT";
    const SaveAsAnswer answer = saveAs(saveValuesFor(SaveFileKind::InputData), current, platform);
    EXPECT_TRUE(answer.replacedCurrentPath);

    ASSERT_EQ(platform.dialogs.size(), 2u);
    // The second dialog proposes the current path afresh, not the refused name.
    EXPECT_EQ(platform.dialogs[1].proposedName, "/data/ROAD.DAT");
    ASSERT_EQ(platform.questions.size(), 2u);
    EXPECT_EQ(platform.questions[0].first,
              "/out/OLD.DAT\nThis file already exists.\nDo you wish to replace it?");
    EXPECT_EQ(platform.questions[0].second, "Warning");
    ASSERT_TRUE(answer.savePath);
    EXPECT_EQ(*answer.savePath, "/out/OTHER.DAT");
    EXPECT_EQ(current, "/out/OTHER.DAT");
}

TEST(SaveAsTest, ErrorsShowTheRoutinesTableAndCountAsCancellation)
{
    const struct
    {
        FileCondition condition;
        bool inDialog;
        const char* message;
        const char* title;
        int topic;
    } cases[] = {
        {FileCondition::AlreadyOpen, true, "File Already Open", "File Error", 20},
        {FileCondition::DiskFull, true, "Disk Full", "Disk Error", 30},
        {FileCondition::NotReady, false, "Disk Not Ready", "Disk Error", 50},
        {FileCondition::InvalidPicture, true,
         "Invalid bitmap file (may have incompletely saved due to full disk)", "File Error", 60},
        {FileCondition::Other, false, "Cannot Proceed", "Save Error", 190},
    };
    for (const auto& c : cases) {
        ScriptedSave platform;
        if (c.inDialog) {
            platform.dialogAnswers.push_back({c.condition, ""});
        } else {
            platform.dialogAnswers.push_back(SaveDialogAnswer::chosen("/out/x.bmp"));
            platform.existsFailure = c.condition;
        }
        std::string current = "/data/ROAD.DAT";
        const SaveAsAnswer answer = saveAs(saveValuesFor(SaveFileKind::Image), current, platform);
        EXPECT_FALSE(answer.replacedCurrentPath);
        EXPECT_FALSE(answer.savePath) << c.message;
        EXPECT_EQ(current, "/data/ROAD.DAT");
        ASSERT_EQ(platform.errors.size(), 1u) << c.message;
        EXPECT_STREQ(platform.errors[0].message, c.message);
        EXPECT_STREQ(platform.errors[0].title, c.title);
        EXPECT_EQ(platform.errors[0].helpTopic, c.topic);
    }
}

TEST(SaveAsTest, WriteFailuresUseTheWritersTable)
{
    ScriptedSave platform;
    reportWriteFailure(FileOutcome{FileCondition::InvalidPicture, 0}, platform);
    reportWriteFailure(FileOutcome{FileCondition::DiskFull, 28}, platform);
    reportWriteFailure(FileOutcome{FileCondition::Cancelled, 0}, platform);
    reportWriteFailure(FileOutcome{}, platform);
    ASSERT_EQ(platform.errors.size(), 2u);
    // The writers' table has no picture row.
    EXPECT_STREQ(platform.errors[0].message, "Cannot Proceed");
    EXPECT_EQ(platform.errors[0].helpTopic, 190);
    EXPECT_STREQ(platform.errors[1].message, "Disk Full");
}

} // namespace
} // namespace vexa
