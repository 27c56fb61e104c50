// The text report: its lines, print zones and sections.
#include "io/text_report.h"

#include "results_file_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vexa {
namespace {

std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "the report ends with a line end";
    return lines;
}

size_t indexOf(const std::vector<std::string>& lines, const std::string& line)
{
    return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

ReportTexts workedExampleTexts()
{
    ReportTexts t;
    t.currentPath = "C:\\SLOPES\\ROAD1.DAT";
    t.specifications = {"U.S.", "2", "150", "", "0", "120", "100", "Talus above the road"};
    t.cells = {{"1", ".8", ".3", "0", "100", "40", "60"},
               {"1.5", ".85", ".35", "40", "60", "310", "0"}};
    t.settings.numberOfRocks = "100";
    t.settings.startX = "1";
    t.settings.startY = "-1";
    t.settings.rockDensity = "165";
    t.settings.startingCellNumber = "1";
    t.settings.endingCellNumber = "2";
    t.settings.shape = "Spherical";
    t.settings.diameter = "1";
    t.settings.length = "4";
    t.settings.thickness = "0.5";
    t.velocityUnitLabel = "ft/sec";
    t.densityUnitLabel = "lb/ft^3";
    t.lengthUnitLabel = "ft";
    t.runShape = "Spherical";
    t.resultRemarks = "Talus above the road";
    t.velocityUnit = "ft/sec";
    t.energyUnit = "ft-lb";
    t.lengthUnit = "ft";
    return t;
}

std::string blanks(size_t n)
{
    return std::string(n, ' ');
}

TEST(TextReportTest, WorkedExampleLinesToTheColumn)
{
    const std::vector<std::string> lines =
        linesOf(textReportBytes(workedExampleTexts(), testing::workedExampleResults()));
    const std::vector<std::string> expected = {
        "Cumulative Probability      Velocity (ft/sec)      Energy (ft-lb)      Bounce Ht. (ft)",
        "         50%                  21.46        1234          1.83 ",
        "         75%                  23.62        1542          3.12 ",
        "Velocity (ft/sec)           Bounce Height (ft)          Kinetic Energy (ft-lb)",
        "Maximum:  28.77             Maximum:  6.52                Maximum:  2410",
        "Std. Dev.:  3.21            Std. Dev.:  1.9",
    };
    for (const std::string& line : expected)
        EXPECT_LT(indexOf(lines, line), lines.size()) << "missing: [" << line << "]";
    const size_t p50 = indexOf(lines, expected[1]);
    ASSERT_LT(p50, lines.size());
    EXPECT_EQ(lines[p50].find("21.46") + 5, 35u);
    EXPECT_EQ(lines[p50].substr(42, 6), " 1234 ");
    EXPECT_EQ(lines[p50].substr(56), " 1.83 ");
}

TEST(TextReportTest, InputAndRunSections)
{
    const std::vector<std::string> lines =
        linesOf(textReportBytes(workedExampleTexts(), testing::workedExampleResults()));
    const std::vector<std::string> head = {
        "VEXA Input File -C:\\SLOPES\\ROAD1.DAT",
        "",
        "",
        "Input File Specifications",
        "",
        "Units of Measure:  U.S.",
        "Total Number of Cells:  2",
        "Analysis Point 1 X-Coordinate:  150",
        "Analysis Point 2 X-Coordinate:  ",
        "Analysis Point 3 X-Coordinate:  0",
        "Initial Y-Top Starting Zone Coordinate:  120",
        "Initial Y-Base Starting Zone Coordinate:  100",
        "",
        "Remarks:  Talus above the road",
        "",
        "",
        "Cell Data",
        "",
        "Cell No.  S.R.  Tang. C.  Norm. C.   Begin X     Begin Y     End X     End Y",
        "",
        " 1     1" + blanks(6) + ".8" + blanks(12) + ".3" + blanks(12) + "0" + blanks(13) +
            "100     40     60",
        " 2     1.5" + blanks(4) + ".85" + blanks(11) + ".35" + blanks(11) + "40" + blanks(12) +
            "60     310     0",
        "",
        "",
        "",
        "VEXA Simulation Specifications:  Used with C:\\SLOPES\\ROAD1.DAT",
        "",
        "",
        "Total Number of Rocks Simulated:  100",
        "Starting Velocity in X-Direction:  1 ft/sec",
        "Starting Velocity in Y-Direction:  -1 ft/sec",
        "Starting Cell Number:  1",
        "Ending Cell Number:  2",
        "Rock Density:  165 lb/ft^3",
        "Rock Shape:  Spherical",
        "Diameter:  1 ft",
        "",
        "",
        "",
        "VEXA Analysis Point 1 Data - C:\\SLOPES\\ROAD1.DAT",
        "",
        "",
        "Analysis Point 1: X =  150, Y =  86",
        "",
        "Total Rocks Passing Analysis Point:  87",
        "",
        "",
    };
    ASSERT_GT(lines.size(), head.size());
    for (size_t i = 0; i < head.size(); ++i)
        EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;
}

TEST(TextReportTest, CylinderAndDiscLinesFollowTheRunsShape)
{
    const struct
    {
        const char* shape;
        const char* line;
        const char* absent;
    } cases[] = {
        {"Cylindrical", "Length:  4 ft", "Thickness:  0.5 ft"},
        {"Discoidal", "Thickness:  0.5 ft", "Length:  4 ft"},
    };
    for (const auto& c : cases) {
        ReportTexts t = workedExampleTexts();
        t.runShape = c.shape;
        t.settings.shape = c.shape;
        const std::vector<std::string> lines =
            linesOf(textReportBytes(t, testing::workedExampleResults()));
        const size_t diameter = indexOf(lines, "Diameter:  1 ft");
        ASSERT_LT(diameter + 1, lines.size());
        EXPECT_EQ(lines[diameter + 1], c.line);
        EXPECT_EQ(indexOf(lines, c.absent), lines.size()) << c.shape;
    }
}

TEST(TextReportTest, PointPassedByNoRockAndEditedResultRemarks)
{
    RunResults r = testing::workedExampleResults();
    testing::setPoint(r, 2, 200, 40.5, 0);
    testing::setPoint(r, 3, 250, 30, 87);
    testing::setWorkedExampleStatistics(r, 3);
    r.tally[3].maxVelocity = 9.5;
    ReportTexts t = workedExampleTexts();
    t.resultRemarks = "Edited on the data page";
    const std::vector<std::string> lines = linesOf(textReportBytes(t, r));

    const size_t two = indexOf(lines, "VEXA Analysis Point 2 Data - C:\\SLOPES\\ROAD1.DAT");
    ASSERT_LT(two + 8, lines.size());
    const std::vector<std::string> section = {"",
                                              "",
                                              "Analysis Point 2: X =  200, Y =  40",
                                              "",
                                              "",
                                              "",
                                              "",
                                              blanks(28) + "NO ROCKS PAST ANALSYSIS POINT 2",
                                              "",
                                              "",
                                              "",
                                              "VEXA Analysis Point 3 Data - C:\\SLOPES\\ROAD1.DAT"};
    for (size_t i = 0; i < section.size(); ++i)
        EXPECT_EQ(lines[two + 1 + i], section[i]) << i;

    // A 13-character item moves the bounce height column to 14.
    EXPECT_LT(indexOf(lines, "Maximum:  9.5 Maximum:  6.52                Maximum:  2410"),
              lines.size());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Remarks:  Edited on the data page"), 2);
    EXPECT_EQ(lines[13], "Remarks:  Talus above the road");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Remarks:  Talus above the road"), 1);
}

TEST(TextReportTest, TableSections)
{
    const std::vector<std::string> lines =
        linesOf(textReportBytes(workedExampleTexts(), testing::workedExampleResults()));
    const size_t cellEnd =
        indexOf(lines, "VEXA Data Collected at End of Each Cell - C:\\SLOPES\\ROAD1.DAT");
    ASSERT_LT(cellEnd, lines.size());
    const std::vector<std::string> expected = {
        "",
        "",
        "Velocity Units: ft/sec" + blanks(6) + "Bounce Height Units: ft",
        "",
        "",
        "Cell #   Max. Vel.   Avg. Vel.   S.D. Vel.   Max. Bounce Ht.   Avg. Bounce Ht.",
        "",
        " 1" + blanks(12) + " 24" + blanks(11) + " 20" + blanks(11) + " 2.15" + blanks(9) + " 6" +
            blanks(12) + " 2",
        " 2" + blanks(12) + " 31" + blanks(11) + " 27" + blanks(11) + " 3.5" + blanks(10) + " 4" +
            blanks(12) + " 1",
        " 3" + blanks(12) + "No rocks" + blanks(6) + "past end of cell" + blanks(12) + blanks(14) +
            blanks(14),
        "",
        "",
        "",
        "VEXA Rocks Stopped Data - C:\\SLOPES\\ROAD1.DAT",
        "",
        "",
        blanks(28) + "  X Interval                   Rocks Stopped  ",
        "",
        blanks(28) + " 0 To  10 ft" + blanks(19) + " 0",
        blanks(28) + " 10 To  15 ft" + blanks(19) + " 87",
    };
    ASSERT_EQ(lines.size(), cellEnd + 1 + expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[cellEnd + 1 + i], expected[i]) << i;
}

TEST(TextReportTest, PrintZones)
{
    const struct
    {
        size_t length;
        size_t next;
    } cases[] = {{0, 14}, {3, 14}, {13, 14}, {14, 28}, {15, 28}, {41, 42}};
    for (const auto& c : cases) {
        std::string line(c.length, 'x');
        advanceToNextPrintZone(line);
        EXPECT_EQ(line.size(), c.next) << c.length;
    }
}

} // namespace
} // namespace vexa
