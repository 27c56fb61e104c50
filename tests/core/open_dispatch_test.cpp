// The open command's core: the first-"." extension rule, the probe, the choice of
// reader and the hand-back of bitmaps and results files.
#include "input_file_temp_dir.h"
#include "io/open_dispatch.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace vexa;
using vexa::testing::putBytes;
using vexa::testing::TempDir;

namespace {
const char* kCurrent = "\"U.S.\",2,25,\"\",\"\",100,110,\"Test slope\"\r\n"
                       ".5,.9,.8,0,120,50,90\r\n.3,.85,.75,50,90,120,10\r\n";
const char* kLegacy = "2,25,100,110\r\n1,.5,.9,.8,0,120,50,90\r\n"
                      "2,.3,.85,.75,50,90,120,10\r\n\"M\"\r\n\"Test slope\"\r\n";
} // namespace

TEST(OpenDispatch, ExtensionByTheFirstPoint)
{
    const char* cases[][2] = {
        {"C:\\DATA.OLD\\SLOPE", "OPE"},
        {"slope.dat", "DAT"},
        {"slope.Dat", "DAT"},
        {"/work/my.files/slope.vxa", "VXA"},
        {"road.bmp", "BMP"},
        {"a.b", "B"},
        {"a.bc", "BC"},
        {"slope", ""},
        {"/home/u/.local/slope", "OPE"},
        {"x.", "X."},
        {"slope.data", "ATA"},
        {"a.b/c", "B/C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(openExtension(c[0]), c[1]) << c[0];
}

TEST(OpenDispatch, ChoosesTheReader)
{
    TempDir dir;
    struct Case
    {
        const char* name;
        const char* bytes;
        OpenTarget target;
        FileCondition condition;
        const char* units;
    };
    const Case cases[] = {
        {"current.dat", kCurrent, OpenTarget::CurrentInput, FileCondition::None, "U.S."},
        {"LEGACY.DAT", kLegacy, OpenTarget::LegacyInput, FileCondition::None, "Metric"},
        {"legacy.old", kLegacy, OpenTarget::LegacyInput, FileCondition::None, "Metric"},
        {"current.txt", kCurrent, OpenTarget::LegacyInput, FileCondition::LegacyIncompatible, ""},
        {"empty.dat", "", OpenTarget::CurrentInput, FileCondition::ReadPastEnd, ""},
        {"broken.dat", "\"U.S.\",2", OpenTarget::CurrentInput, FileCondition::BadFormat, "U.S."},
        {"profile.bmp", "BM", OpenTarget::Bitmap, FileCondition::None, ""},
        {"results.VXA", "x", OpenTarget::ResultsFile, FileCondition::None, ""},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file(c.name);
        putBytes(path, c.bytes);
        SlopeProject project;
        const OpenResult result = openChosenFile(path, project);
        EXPECT_EQ(result.target, c.target) << c.name;
        EXPECT_EQ(result.outcome.condition, c.condition) << c.name;
        EXPECT_EQ(project.specifications.units, c.units) << c.name;
        EXPECT_EQ(project.currentPath, path);
    }
    const auto legacyMessage =
        fileErrorMessage(FileErrorTable::Open, FileCondition::LegacyIncompatible);
    EXPECT_STREQ(legacyMessage->message, "This file is not compatible with VEXA.");
}

TEST(OpenDispatch, MissingLockedAndEmptyPaths)
{
    TempDir dir;
    SlopeProject project;
    project.currentPath = "/previous/slope.dat";
    EXPECT_EQ(openChosenFile("", project).target, OpenTarget::Nothing);
    EXPECT_EQ(project.currentPath, "/previous/slope.dat");

    const OpenResult missing = openChosenFile(dir.file("absent.dat"), project);
    EXPECT_EQ(missing.outcome.condition, FileCondition::FileNotFound);
    EXPECT_EQ(project.currentPath, dir.file("absent.dat"));
    const auto message = fileErrorMessage(FileErrorTable::Open, missing.outcome.condition);
    EXPECT_STREQ(message->message, "File Not Found");
    EXPECT_EQ(message->helpTopic, 10);

    const std::string locked = dir.file("locked.bmp");
    putBytes(locked, "BM");
    const int holder = ::open(locked.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    EXPECT_EQ(openChosenFile(locked, project).outcome.condition, FileCondition::AlreadyOpen);
    ::close(holder);
}
