// The current and legacy readers: texts unconverted, the room of cellTexts, and what
// stays filled when a file fails.
#include "input_file_temp_dir.h"
#include "io/input_file_reader.h"
#include "model/number_rules.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexa;

namespace {

const std::string kWorkedCurrent = "\"U.S.\",2,25,\"\",\"\",100,110,\"Test slope\"\r\n"
                                   ".5,.9,.8,0,120,50,90\r\n"
                                   ".3,.85,.75,50,90,120,10\r\n";
const std::string kWorkedLegacy = "2,25,100,110\r\n"
                                  "1,.5,.9,.8,0,120,50,90\r\n"
                                  "2,.3,.85,.75,50,90,120,10\r\n"
                                  "\"U\"\r\n"
                                  "\"Test slope\"\r\n";

CellTexts row(const char* a, const char* b, const char* c, const char* d, const char* e,
              const char* f, const char* g)
{
    return {a, b, c, d, e, f, g};
}

void expectWorkedExample(const SlopeProject& project)
{
    const InputSpecifications& spec = project.specifications;
    EXPECT_EQ(spec.units, "U.S.");
    EXPECT_EQ(spec.numberOfCells, "2");
    EXPECT_EQ(spec.analysisPointX[0], "25");
    EXPECT_EQ(spec.initialYBase, "100");
    EXPECT_EQ(spec.initialYTop, "110");
    EXPECT_EQ(spec.remarks, "Test slope");
    ASSERT_EQ(project.cellTexts.size(), 3u) << "room for N cells plus one row";
    EXPECT_EQ(project.cellTexts[0], row(".5", ".9", ".8", "0", "120", "50", "90"));
    EXPECT_EQ(project.cellTexts[1], row(".3", ".85", ".75", "50", "90", "120", "10"));
    EXPECT_EQ(project.cellTexts[2], CellTexts{});
}

std::string lfOnly(std::string text)
{
    std::string out;
    for (char c : text)
        if (c != '\r')
            out += c;
    return out;
}

} // namespace

TEST(InputFileReader, WorkedExampleInBothLayouts)
{
    SlopeProject current;
    ASSERT_TRUE(readCurrentInputFile(kWorkedCurrent, current).ok());
    expectWorkedExample(current);
    EXPECT_EQ(current.specifications.analysisPointX[1], "");
    EXPECT_EQ(current.specifications.analysisPointX[2], "");

    // The legacy layout has no points 2 and 3: their fields stay as they were.
    SlopeProject legacy;
    legacy.specifications.analysisPointX[1] = "kept";
    ASSERT_TRUE(readLegacyInputFile(kWorkedLegacy, legacy).ok());
    expectWorkedExample(legacy);
    EXPECT_EQ(legacy.specifications.analysisPointX[1], "kept");

    const std::string dir = VEXA_TEST_DATA_DIR "/input/";
    EXPECT_EQ(vexa::testing::getBytes(dir + "worked_current.dat"), kWorkedCurrent);
    EXPECT_EQ(vexa::testing::getBytes(dir + "worked_legacy.dat"), kWorkedLegacy);
}

TEST(InputFileReader, AcceptsLineFeedOnlyLines)
{
    SlopeProject current;
    ASSERT_TRUE(readCurrentInputFile(lfOnly(kWorkedCurrent), current).ok());
    expectWorkedExample(current);
    SlopeProject legacy;
    ASSERT_TRUE(readLegacyInputFile(lfOnly(kWorkedLegacy), legacy).ok());
    expectWorkedExample(legacy);
    // No ending after the last line is still a line.
    SlopeProject unterminated;
    ASSERT_TRUE(readCurrentInputFile(lfOnly(kWorkedCurrent).substr(0, kWorkedCurrent.size() - 4),
                                     unterminated)
                    .ok());
    EXPECT_EQ(unterminated.cellTexts[1][ColEndY], "10");
}

TEST(InputFileReader, TextsGoInUnconverted)
{
    SlopeProject project;
    const std::string file = "\"metric\",1,25.50,0,\"\", 7 ,8,\"Cut, \"north\" side,\"\r\n"
                             " 1 ,2,3,4,5,6,7,8\r\n";
    ASSERT_TRUE(readCurrentInputFile(file, project).ok());
    const InputSpecifications& spec = project.specifications;
    EXPECT_EQ(spec.units, "metric");
    EXPECT_EQ(spec.analysisPointX[0], "25.50");
    EXPECT_EQ(spec.analysisPointX[1], "0");
    EXPECT_TRUE(isAbsentAnalysisPoint(spec.analysisPointX[1]));
    EXPECT_EQ(spec.initialYBase, " 7 ");
    EXPECT_EQ(spec.remarks, "Cut, \"north\" side,");
    EXPECT_EQ(project.cellTexts[0], row(" 1 ", "2", "3", "4", "5", "6", "7,8"));

    // An unchecked units text survives as it stands.
    SlopeProject odd;
    ASSERT_TRUE(readCurrentInputFile("\"Imperial\",1,1,\"\",\"\",1,1,\"\"\r\n", odd).ok());
    EXPECT_EQ(odd.specifications.units, "Imperial");
    EXPECT_EQ(odd.specifications.remarks, "");
}

TEST(InputFileReader, MissingAndSurplusCellLines)
{
    const std::string header = "\"U.S.\",2,25,\"\",\"\",100,110,\"x\"\r\n";
    const std::string cell = "1,1,1,1,1,1,1\r\n";

    SlopeProject fewer;
    ASSERT_TRUE(readCurrentInputFile(header + cell, fewer).ok());
    ASSERT_EQ(fewer.cellTexts.size(), 3u);
    EXPECT_EQ(fewer.cellTexts[1], CellTexts{});

    SlopeProject oneSurplus;
    ASSERT_TRUE(readCurrentInputFile(header + cell + cell + cell, oneSurplus).ok());

    SlopeProject twoSurplus;
    const FileOutcome failed = readCurrentInputFile(header + cell + cell + cell + cell, twoSurplus);
    EXPECT_EQ(failed.condition, FileCondition::BadFormat);
    const auto message = fileErrorMessage(FileErrorTable::Open, failed.condition);
    ASSERT_TRUE(message.has_value());
    EXPECT_STREQ(message->message, "There is an error in your file.");
    EXPECT_STREQ(message->title, "File Error");
    EXPECT_EQ(message->helpTopic, 70);
    EXPECT_EQ(twoSurplus.cellTexts[2][0], "1") << "rows read before the failure stay";
}

TEST(InputFileReader, FailuresKeepWhatWasFilled)
{
    SlopeProject header;
    EXPECT_EQ(readCurrentInputFile("\"U.S.\",2,25\r\n", header).condition,
              FileCondition::BadFormat);
    EXPECT_EQ(header.specifications.units, "U.S.");
    EXPECT_EQ(header.specifications.numberOfCells, "2");
    EXPECT_EQ(header.specifications.analysisPointX[0], "");

    SlopeProject shortCell;
    EXPECT_EQ(readCurrentInputFile("\"U.S.\",2,25,\"\",\"\",100,110,\"x\"\r\n"
                                   "1,1,1,1,1,1,1\r\n1,1,1,1,1,1\r\n",
                                   shortCell)
                  .condition,
              FileCondition::BadFormat);
    EXPECT_EQ(shortCell.specifications.remarks, "x");
    EXPECT_EQ(shortCell.cellTexts[0][ColEndY], "1");

    for (const char* bad :
         {"U.S.", "\"\",1", ",", "\"U.S.\",1,1,\"\",\"\",1,1,\"", "\"U.S.\",1,1,\"\",\"\",1,1,",
          "\"U.S.\",-5,1,\"\",\"\",1,1,\"\"", "\"U.S.\",1e9,1,\"\",\"\",1,1,\"\""}) {
        SlopeProject project;
        EXPECT_EQ(readCurrentInputFile(bad, project).condition, FileCondition::BadFormat) << bad;
    }
    SlopeProject empty;
    const FileOutcome pastEnd = readCurrentInputFile("", empty);
    EXPECT_EQ(pastEnd.condition, FileCondition::ReadPastEnd);
    EXPECT_EQ(fileErrorMessage(FileErrorTable::Open, pastEnd.condition)->helpTopic, 40);
}

TEST(LegacyInputFileReader, UnitsLines)
{
    struct Case
    {
        const char* lines;
        const char* units;
        const char* remarks;
    };
    const std::string first = "1,5,1,2\r\n";
    const std::string cell = "1,1,1,1,1,1,1,1\r\n";
    const Case cases[] = {
        {"\"U\"\r\n", "U.S.", ""},
        {"\"M\"\r\n", "Metric", ""},
        {"\"u\"\r\n", "U.S.", ""},
        {"\"m\"\r\n", "Metric", ""},
        {"\"Metric\"\r\n", "Metric", ""},
        {"\"Mine spoil\"\r\n", "Metric", ""}, // an upper-case M is a units line
        {"\"metric\"\r\n", "U.S.", "metric"}, // lower case needs the quote third
        {"\"\"\r\n\"M\"\r\n", "Metric", ""},
        {"\"m\"\r\n\"Slope 4\"\r\n", "Metric", "Slope 4"},
    };
    for (const Case& c : cases) {
        SlopeProject project;
        project.specifications.remarks = "";
        ASSERT_TRUE(readLegacyInputFile(first + cell + c.lines, project).ok()) << c.lines;
        EXPECT_EQ(project.specifications.units, c.units) << c.lines;
        EXPECT_EQ(project.specifications.remarks, c.remarks) << c.lines;
    }
    // Before the cell lines a units line is overridden by the cell line after it.
    SlopeProject before;
    ASSERT_TRUE(readLegacyInputFile(first + "\"M\"\r\n" + cell, before).ok());
    EXPECT_EQ(before.specifications.units, "U.S.");
}

TEST(LegacyInputFileReader, EveryFailureIsTheCompatibilityMessage)
{
    const std::string cell = "1,1,1,1,1,1,1,1\r\n";
    const std::string failing[] = {
        "",
        "1,5,1\r\n",                        // line 1 short of its commas
        "1,5,1,2\r\n1,1,1,1,1,1,1\r\n",     // a cell line short of its commas
        "1,5,1,2\r\n" + cell + cell + cell, // a second surplus cell line
        "1,5,1,2\r\n\"\r\n",                // a quote alone
        "1,5,1,2\r\n\r\n",                  // an empty line is a cell line without commas
        kWorkedCurrent,                     // the current layout is not a legacy file
    };
    for (const std::string& bytes : failing) {
        SlopeProject project;
        const FileOutcome outcome = readLegacyInputFile(bytes, project);
        EXPECT_EQ(outcome.condition, FileCondition::LegacyIncompatible) << bytes;
        const auto message = fileErrorMessage(FileErrorTable::Open, outcome.condition);
        ASSERT_TRUE(message.has_value());
        EXPECT_STREQ(message->message, "This file is not compatible with VEXA.");
        EXPECT_STREQ(message->title, "File Error");
        EXPECT_EQ(message->helpTopic, 80);
    }
    SlopeProject kept;
    readLegacyInputFile("3,5,1,2\r\n" + cell + "bad\r\n", kept);
    EXPECT_EQ(kept.specifications.initialYTop, "2");
    EXPECT_EQ(kept.cellTexts[0][ColEndY], "1");
}
