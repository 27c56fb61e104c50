// The three writers' file forms, and write then read giving the values back.
#include "input_file_temp_dir.h"
#include "io/input_file_reader.h"
#include "io/input_file_writer.h"
#include "io/safe_write.h"
#include "model/display_forms.h"
#include "model/number_rules.h"

#include <gtest/gtest.h>

using namespace vexa;

namespace {

InputSpecifications specifications(const char* cells, const char* point1, const char* point2,
                                   const char* point3, const char* remarks)
{
    InputSpecifications spec;
    spec.units = "U.S.";
    spec.numberOfCells = cells;
    spec.analysisPointX[0] = point1;
    spec.analysisPointX[1] = point2;
    spec.analysisPointX[2] = point3;
    spec.initialYBase = "100";
    spec.initialYTop = "110";
    spec.remarks = remarks;
    return spec;
}

SlopeProject twoCellProject()
{
    SlopeProject project;
    project.specifications = specifications("2", "25.50", "0", "", "Test slope");
    project.makeCells(2);
    project.cells[1] = {0.5, 0.9, 0.8, 0, 1234.5678f, 50, 90};
    project.cells[2] = {0.3, 0.85, 0.75, 50, 90, 120, 10};
    return project;
}

} // namespace

TEST(InputFileWriter, WizardWritesTheWorkedExample)
{
    InputFileHeader header{"U.S.", 2, 25, std::nullopt, std::nullopt, 100, 110, "Test slope"};
    const std::vector<CellValues> rows = {{0.5, 0.9, 0.8, 0, 120, 50, 90},
                                          {0.3, 0.85, 0.75, 50, 90, 120, 10}};
    EXPECT_EQ(composeWizardInputFile(header, rows),
              vexa::testing::getBytes(VEXA_TEST_DATA_DIR "/input/worked_current.dat"));
}

TEST(InputFileWriter, NumberFormsOfTheThreeSources)
{
    // The wizard writes beginY as typed, in double precision; a lone line break as
    // remarks is written empty.
    InputFileHeader header{"Metric", 1, 0.5, 0.0, std::nullopt, -0.25, 1e20, "\r\n"};
    EXPECT_EQ(composeWizardInputFile(header, {{0, 1, 0.125, 0, 1234.5678, 1.5e-7, 0}}),
              "\"Metric\",1,.5,0,\"\",-.25,1E+20,\"\"\r\n"
              "0,1,.125,0,1234.5678,1.5E-07,0\r\n");

    // Save Changes and save on close: header from the texts, beginY single precision.
    EXPECT_EQ(composeProjectInputFile(twoCellProject()),
              "\"U.S.\",2,25.5,0,\"\",100,110,\"Test slope\"\r\n"
              ".5,.9,.8,0,1234.568,50,90\r\n"
              ".3,.85,.75,50,90,120,10\r\n");
}

TEST(InputFileWriter, LineBreaksInRemarksDoNotSplitTheLine)
{
    SlopeProject project = twoCellProject();
    project.specifications.remarks = "first\r\nsecond\nthird\rfourth";
    const std::string file = composeProjectInputFile(project);
    EXPECT_EQ(file.substr(0, file.find("\r\n")),
              "\"U.S.\",2,25.5,0,\"\",100,110,\"first second third fourth\"");
    EXPECT_EQ(wizardRemarks("\n"), "");
    EXPECT_EQ(wizardRemarks("one\r\n"), "one\r\n");
}

TEST(InputFileWriter, SaveOnCloseBeforeTheCellTableWasMade)
{
    // Part B never reached: the cells come from cellTexts, empty texts staying empty.
    SlopeProject project;
    project.specifications = specifications("3", "25", "", "", "");
    project.cellTexts = {{".5", ".9", ".8", "0", "1234.5678", "50", "90"},
                         {"", "abc", "", "", "", "", "7"}};
    EXPECT_EQ(composeProjectInputFile(project), "\"U.S.\",3,25,\"\",\"\",100,110,\"\"\r\n"
                                                ".5,.9,.8,0,1234.568,50,90\r\n"
                                                ",0,,,,,7\r\n");
    // Cells grown in part A since the table was made come from cellTexts as well.
    SlopeProject grown = twoCellProject();
    grown.specifications.numberOfCells = "3";
    grown.cellTexts = {{}, {}, {"1", "1", "1", "120", "10", "130", "5"}};
    const std::string file = composeProjectInputFile(grown);
    EXPECT_NE(file.find(".3,.85,.75,50,90,120,10\r\n1,1,1,120,10,130,5\r\n"), std::string::npos);

    // A beginY text beyond single precision is written as the infinity it is held as.
    SlopeProject huge;
    huge.specifications = specifications("2", "25", "", "", "");
    huge.cellTexts = {{"1", "1", "1", "0", "1e300", "5", "1"},
                      {"1", "1", "1", "5", "-1e39", "9", "0"}};
    EXPECT_EQ(composeProjectInputFile(huge), "\"U.S.\",2,25,\"\",\"\",100,110,\"\"\r\n"
                                             "1,1,1,0,1E+999,5,1\r\n"
                                             "1,1,1,5,-1E+999,9,0\r\n");
}

TEST(InputFileWriter, CellsOneToTheNumberInTheCellsField)
{
    // Save on close may meet a number of cells typed in part A but not yet checked.
    const struct
    {
        const char* cells;
        int lines; // cell lines written after the header
    } cases[] = {{"2", 2}, {"1.7", 1}, {"2.5", 2}, {"0", 0}, {"-1", 0}, {"abc", 0}, {"9", 2}};
    for (const auto& c : cases) {
        SlopeProject project = twoCellProject();
        project.specifications.numberOfCells = c.cells;
        const std::string file = composeProjectInputFile(project);
        int lines = -1;
        for (size_t at = 0; (at = file.find("\r\n", at)) != std::string::npos; at += 2)
            ++lines;
        EXPECT_EQ(lines, c.lines) << c.cells;
    }
}

TEST(InputFileWriter, WriteThenReadGivesTheValuesBack)
{
    vexa::testing::TempDir dir;
    const std::string path = dir.file("slope.dat");
    vexa::testing::putBytes(path, "old content");
    const SlopeProject written = twoCellProject();
    ASSERT_TRUE(writeProjectInputFile(path, written).ok());

    std::string bytes;
    ASSERT_TRUE(readWholeFile(path, bytes).ok());
    SlopeProject read;
    ASSERT_TRUE(readCurrentInputFile(bytes, read).ok());
    EXPECT_EQ(read.specifications.analysisPointX[0], "25.5");
    EXPECT_EQ(read.specifications.analysisPointX[1], "0");
    EXPECT_EQ(read.specifications.analysisPointX[2], "");
    // Seven digits: 1234.5678 is held and written as 1234.568.
    EXPECT_EQ(read.cellTexts[0][ColBeginY], "1234.568");
    for (int k = 1; k <= 2; ++k) {
        const CellTexts& texts = read.cellTexts[static_cast<size_t>(k) - 1];
        const SlopeCell& cell = written.cells[static_cast<size_t>(k)];
        EXPECT_EQ(numericValue(texts[ColRoughness]), cell.surfaceRoughness);
        EXPECT_EQ(numericValue(texts[ColNormal]), cell.normalCoefficient);
        EXPECT_EQ(numericValue(texts[ColBeginY]), numericValue(fileSingleText(cell.beginY)));
        EXPECT_EQ(numericValue(texts[ColEndY]), cell.endY);
    }
}
