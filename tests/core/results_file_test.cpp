// The results file: its lines, a write-read-write round trip and the reader's failures.
#include "io/results_file.h"

#include "results_file_fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace vexa {
namespace {

std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF";
        if (end == std::string::npos)
            break;
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(ResultsFileTest, WritesTheWorkedExampleLines)
{
    const RunResults r = testing::workedExampleResults();
    const std::vector<std::string> lines =
        linesOf(resultsFileBytes(r, "C:\\SLOPES\\ROAD1.DAT", "Talus above the road"));
    const std::vector<std::string> head = {
        "\"Output File From Vexaland Rock-Fall Simulation Program, Version 4\"",
        "\"C:\\SLOPES\\ROAD1.DAT\",\"Spherical Rock:  1-ft dia., 131-lb\"",
        "\"Talus above the road\"",
        "150,86.25",
        "87",
        "21.4567890123457,1234.56789012346,1.83412345678901",
        "3.2104,456.7,1.9",
        "28.77,14.03",
        "6.52,2.41",
        "2410.5",
        "\"ft/sec\",\"ft-lb\",\"ft\"",
        "#FALSE#",
        "#FALSE#",
        "\"A.P. 1 Bounce Height Distribution  -  C:\\SLOPES\\ROAD1.DAT\",\"Bounce Height (ft)\"",
        "1,7",
        "7,1",
        "12",
        "30",
        "21",
        "13",
        "6",
        "4",
        "1",
        "\"A.P. 1 Velocity Distribution  -  C:\\SLOPES\\ROAD1.DAT\",\"Velocity (ft/sec)\"",
        "1,16",
        "\" 14\"",
    };
    ASSERT_GT(lines.size(), head.size());
    for (size_t i = 0; i < head.size(); ++i)
        EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;

    // 16 labels, then 16 values; then the bounce height graph.
    EXPECT_EQ(lines[head.size() + 14], "\" 29\"");
    EXPECT_EQ(lines[head.size() + 15], "3");
    const size_t graph = head.size() + 31;
    EXPECT_EQ(lines[graph], "\"Bounce Height Graph  -  C:\\SLOPES\\ROAD1.DAT\",\"Horizontal "
                            "Distance Along Slope (ft)\",\"Maximum Bounce Height (ft)\"");
    EXPECT_EQ(lines[graph + 1], "1,63");
    EXPECT_EQ(lines[graph + 2], "\" 0\"");
    EXPECT_EQ(lines[graph + 3], "\" 5\"");
    EXPECT_EQ(lines[graph + 64], "\" 310\"");
    EXPECT_EQ(lines[graph + 65], "0");
    EXPECT_EQ(lines[graph + 66], "3.456789");
    EXPECT_EQ(lines[graph + 67], ".5"); // no zero before the point

    const size_t cellEnd = graph + 2 * 128;
    EXPECT_EQ(lines[cellEnd], "\"Data Collected at End of Each Cell  -  C:\\SLOPES\\ROAD1.DAT\",4");
    EXPECT_EQ(lines[cellEnd + 1], "\" 24\"");
    EXPECT_EQ(lines[cellEnd + 11], "\"No rocks\"");
    EXPECT_EQ(lines[cellEnd + 13], "\"\"");
    EXPECT_EQ(lines[cellEnd + 16], "\"Velocity Units: ft/sec\",\"Bounce Height Units: ft\"");
    EXPECT_EQ(lines[cellEnd + 17], "\"Rocks Stopped  -  C:\\SLOPES\\ROAD1.DAT\",3");
    EXPECT_EQ(lines[cellEnd + 18], "\" 0 To  10 ft\"");
    EXPECT_EQ(lines[cellEnd + 21], "\" 87\"");
    EXPECT_EQ(lines.size(), cellEnd + 22);
}

TEST(ResultsFileTest, OneClassVelocityChartHasTwoLabelsAndTwoValues)
{
    RunResults r = testing::workedExampleResults();
    r.velocityChart[1] = testing::chart("A.P. 1 Velocity Distribution  -  P", "Velocity (ft/sec)",
                                        {" 14", ""}, {87, 0}, 9);
    const std::vector<std::string> lines = linesOf(resultsFileBytes(r, "P", "R"));
    const std::vector<std::string> block = {"\"A.P. 1 Velocity Distribution  -  P\",\"Velocity "
                                            "(ft/sec)\"",
                                            "1,2",
                                            "\" 14\"",
                                            "\"\"",
                                            "87",
                                            "0",
                                            "\"Bounce Height Graph  -  C:\\SLOPES\\ROAD1.DAT\","
                                            "\"Horizontal Distance Along Slope (ft)\",\"Maximum "
                                            "Bounce Height (ft)\""};
    for (size_t i = 0; i < block.size(); ++i)
        EXPECT_EQ(lines.at(23 + i), block[i]) << i;

    RunResults read;
    ResultsFilePageTexts pages;
    ASSERT_TRUE(readResultsFile(resultsFileBytes(r, "P", "R"), read, pages).ok());
    ASSERT_EQ(read.velocityChart[1].points.size(), 2u);
    EXPECT_EQ(read.velocityChart[1].points[0].label, " 14");
    EXPECT_EQ(read.velocityChart[1].points[1].label, "");
    EXPECT_EQ(read.velocityChart[1].points[0].value, 87);
}

TEST(ResultsFileTest, ReadsBackWhatItWroteAndWritesTheSameBytes)
{
    const std::string path = "/home/eng/slopes/Road, north side.DAT";
    const RunResults original = testing::workedExampleResults(path);
    const std::string bytes = resultsFileBytes(original, path, "Talus \"above\" the road, 1995");

    RunResults read;
    ResultsFilePageTexts pages;
    ASSERT_TRUE(readResultsFile(bytes, read, pages).ok());
    EXPECT_EQ(pages.currentPath, path);
    EXPECT_EQ(pages.rockDescription, "Spherical Rock:  1-ft dia., 131-lb");
    EXPECT_EQ(pages.remarks, "Talus \"above\" the road, 1995");
    EXPECT_EQ(pages.velocityUnit, "ft/sec");
    EXPECT_EQ(pages.energyUnit, "ft-lb");
    EXPECT_EQ(pages.lengthUnit, "ft");
    EXPECT_FALSE(pages.firstPageIsNoData);
    EXPECT_EQ(pages.firstPageCaption, "Analysis Point 1 Data  -  " + path);
    EXPECT_EQ(pages.analysisPointLine, "Analysis Point 1: X =  150, Y =  86");
    EXPECT_EQ(read.tally[1].count, 87);
    EXPECT_EQ(read.statistics[1].sdEnergy, 456.7);
    EXPECT_EQ(read.tally[2].count, -1);
    EXPECT_FALSE(read.analysisPointDefined[2]);
    EXPECT_EQ(read.cellEndTable.caption, "Data Collected at End of Each Cell  -  " + path);
    EXPECT_EQ(read.cellEndTable.grid.at(3, 2), "past end of cell");
    EXPECT_EQ(read.rocksStoppedTable.grid.at(2, 0), " 10 To  15 ft");
    // Bounce labels are rebuilt from the classes; distribution points get colour 9.
    ASSERT_EQ(read.bounceChart[1].points.size(), 7u);
    EXPECT_EQ(read.bounceChart[1].points[0].label, " 1");
    EXPECT_EQ(read.bounceChart[1].points[6].label, " 7");
    EXPECT_EQ(read.bounceChart[1].points[6].colour, 9);
    EXPECT_EQ(read.bounceHeightGraph.points[1].value, 3.456789f);

    EXPECT_EQ(resultsFileBytes(read, pages.currentPath, pages.remarks), bytes);
}

TEST(ResultsFileTest, PointOnePassedByNoRockWithPointTwoPassed)
{
    RunResults r = testing::workedExampleResults();
    // Point 1 upslope of the release: never built, its block is four lines of defaults.
    r.tally[1] = AnalysisPointTally{};
    r.tally[1].groundY = 86.5;
    r.tally[1].minVelocity = 1000;
    r.statistics[1] = AnalysisPointStatistics{};
    r.bounceChart[1] = ChartData{};
    r.velocityChart[1] = ChartData{};
    r.bounceDistribution[1] = BounceDistribution{};
    testing::setPoint(r, 2, 200, 40, 87);
    testing::setWorkedExampleStatistics(r, 2);
    r.bounceDistribution[2] = {2, 3, {}};
    r.bounceChart[2] = testing::chart("A.P. 2 Bounce Height Distribution  -  P",
                                      "Bounce Height (ft)", {" 2", " 3"}, {80, 7}, 9);
    r.velocityChart[2] = testing::chart("A.P. 2 Velocity Distribution  -  P", "Velocity (ft/sec)",
                                        {" 20", ""}, {87, 0}, 9);
    const std::string bytes = resultsFileBytes(r, "P", "R");
    const std::vector<std::string> lines = linesOf(bytes);
    EXPECT_EQ(lines[4], "0");
    EXPECT_EQ(lines[7], "0,1000");
    EXPECT_EQ(lines[11], "200");
    EXPECT_EQ(lines[12], "200,40");
    EXPECT_EQ(lines[19], "#FALSE#");
    // The unbuilt pages keep the captions they were designed with.
    const std::vector<std::string> pointOneBounce = {
        "\"Analysis Point Bounce Height Distribution\",\"\"", "0,0", "0,0", "0"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(lines[20 + i], pointOneBounce[i]);
    EXPECT_EQ(lines[29], "\"Analysis Point 1 Velocity Distribution\",\"\"");

    RunResults read;
    ResultsFilePageTexts pages;
    ASSERT_TRUE(readResultsFile(bytes, read, pages).ok());
    EXPECT_TRUE(pages.firstPageIsNoData);
    EXPECT_EQ(pages.noDataBanner, "(NO ROCKS PAST ANALYSIS POINT 1)");
    EXPECT_EQ(pages.analysisPointLine, "Analysis Point 1: X =  150, Y =  86"); // 86.5 to even
    EXPECT_EQ(read.tally[2].count, 87);
    EXPECT_EQ(read.analysisPointX[2], 200);
    EXPECT_EQ(read.tally[2].groundY, 40);
    ASSERT_EQ(read.bounceChart[2].points.size(), 2u);
    EXPECT_EQ(read.bounceChart[2].points[1].label, " 3");
    EXPECT_EQ(read.velocityChart[2].points[1].label, "");
    EXPECT_EQ(resultsFileBytes(read, pages.currentPath, pages.remarks), bytes);

    // An empty count field counts as 0.
    std::string emptyCount = bytes;
    const size_t countLine = emptyCount.find("\r\n0\r\n");
    ASSERT_NE(countLine, std::string::npos);
    emptyCount.replace(countLine, 5, "\r\n\r\n");
    RunResults again;
    ResultsFilePageTexts pagesAgain;
    ASSERT_TRUE(readResultsFile(emptyCount, again, pagesAgain).ok());
    EXPECT_EQ(again.tally[1].count, 0);
    EXPECT_TRUE(pagesAgain.firstPageIsNoData);
}

TEST(ResultsFileTest, ReadsPointBlocksWhoseXLineIsTheBlocksFirstLine)
{
    RunResults r = testing::workedExampleResults();
    testing::setPoint(r, 2, 200, 40, 0);
    std::string bytes = resultsFileBytes(r, "P", "R");
    const std::string separate = "200\r\n200,40\r\n";
    const size_t at = bytes.find(separate);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, separate.size(), "200,40\r\n");
    RunResults read;
    ResultsFilePageTexts pages;
    ASSERT_TRUE(readResultsFile(bytes, read, pages).ok());
    EXPECT_EQ(read.tally[2].count, 0);
    EXPECT_EQ(read.tally[2].groundY, 40);
}

TEST(ResultsFileTest, EveryCutShortFileReportsReadingPastTheEnd)
{
    const std::string bytes =
        resultsFileBytes(testing::workedExampleResults(), "C:\\A,B\\X.DAT", "remarks");
    // Only the last line end may be missing.
    for (size_t length = 0; length + 2 < bytes.size(); ++length) {
        RunResults read;
        ResultsFilePageTexts pages;
        const FileOutcome outcome = readResultsFile(bytes.substr(0, length), read, pages);
        ASSERT_EQ(outcome.condition, FileCondition::ReadPastEnd) << "cut at " << length;
    }
    RunResults read;
    ResultsFilePageTexts pages;
    EXPECT_TRUE(readResultsFile(bytes.substr(0, bytes.size() - 2), read, pages).ok());
    const auto message = fileErrorMessage(FileErrorTable::Open, FileCondition::ReadPastEnd);
    EXPECT_EQ(message->helpTopic, 40);
}

TEST(ResultsFileTest, BadLinesAndNumbersReportAnErrorInTheFile)
{
    const std::string good = resultsFileBytes(testing::workedExampleResults(), "P", "R");
    const struct
    {
        const char* find;
        const char* replace;
    } cases[] = {
        {"\r\n87\r\n", "\r\n8x7\r\n"},
        {"\r\n87\r\n", "\r\n40000\r\n"}, // no run counts past 32767 rocks
        {"\r\n87\r\n", "\r\n-3\r\n"},
        {"28.77,14.03", "28.77,abc"},
        {"3.2104,456.7,1.9", "3.2104,456.7"},
        {"\r\n\"R\"\r\n", "\r\nR\r\n"},
        {"\"ft/sec\",\"ft-lb\",\"ft\"", "\"ft/sec\",\"ft-lb\""},
        {"#FALSE#\r\n#FALSE#", "#TRUE#\r\n#FALSE#"},
        {"\r\n1,7\r\n", "\r\n1,-7\r\n"},
        {"ROAD1.DAT\",3\r\n", "ROAD1.DAT\",x\r\n"},
        // Chart values are single precision: one beyond its range is no chart value.
        {"\r\n7,1\r\n12\r\n", "\r\n7,1\r\n1e300\r\n"},
        {"\r\n7,1\r\n12\r\n", "\r\n7,1\r\n-4E+38\r\n"},
        // No run stores an infinity: it would reach the pages as NaN.
        {"3.2104,456.7,1.9", "3.2104,1E+999,1.9"},
        {"28.77,14.03", "28.77,-1e400"},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        const size_t at = bytes.find(c.find);
        ASSERT_NE(at, std::string::npos) << c.find;
        bytes.replace(at, std::string(c.find).size(), c.replace);
        RunResults read;
        ResultsFilePageTexts pages;
        EXPECT_EQ(readResultsFile(bytes, read, pages).condition, FileCondition::BadFormat)
            << c.replace;
    }
    // A first line that says something else is not compared; LF-only lines are accepted.
    std::string other = good;
    other.replace(1, 6, "Exported");
    std::string lf;
    for (char ch : good)
        if (ch != '\r')
            lf += ch;
    for (const std::string& bytes : {other, lf}) {
        RunResults read;
        ResultsFilePageTexts pages;
        EXPECT_TRUE(readResultsFile(bytes, read, pages).ok());
        EXPECT_EQ(read.tally[1].count, 87);
    }
}

TEST(ResultsFileTest, ArbitraryBytesNeverBreakTheReader)
{
    const std::string good = resultsFileBytes(testing::workedExampleResults(), "P", "R");
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = good;
        const int edits = 1 + static_cast<int>(random() % 8);
        for (int e = 0; e < edits; ++e)
            bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
        RunResults read;
        ResultsFilePageTexts pages;
        const FileOutcome outcome = readResultsFile(bytes, read, pages);
        EXPECT_TRUE(outcome.condition == FileCondition::None ||
                    outcome.condition == FileCondition::BadFormat ||
                    outcome.condition == FileCondition::ReadPastEnd);
    }
}

TEST(ResultsFileTest, RemarksWithLineBreaksStayOnOneLine)
{
    const std::string bytes =
        resultsFileBytes(testing::workedExampleResults(), "P", "first\r\nsecond\nthird");
    RunResults read;
    ResultsFilePageTexts pages;
    ASSERT_TRUE(readResultsFile(bytes, read, pages).ok());
    EXPECT_EQ(pages.remarks, "first second third");
}

TEST(ResultsFileTest, ARocksStoppedCountThatDisagreesWithItsRowsIsAnErrorInTheFile)
{
    // The same 20-row table, its count 1 or 2 below its rows, and a line after it.
    const struct
    {
        const char* file;
        FileCondition condition;
    } cases[] = {
        {"stopped_rows_agree.vxa", FileCondition::None},
        {"stopped_count_one_below.vxa", FileCondition::BadFormat},
        {"stopped_count_two_below.vxa", FileCondition::BadFormat},
        {"line_after_last_table.vxa", FileCondition::BadFormat},
    };
    for (const auto& c : cases) {
        RunResults read;
        ResultsFilePageTexts pages;
        const FileOutcome outcome =
            readResultsFileAt(std::string(VEXA_TEST_DATA_DIR "/results/") + c.file, read, pages);
        EXPECT_EQ(outcome.condition, c.condition) << c.file;
        if (outcome.ok()) {
            EXPECT_EQ(read.rocksStoppedTable.grid.rows, 21);
            EXPECT_EQ(read.rocksStoppedTable.grid.at(20, 0), " 190 To  200 ft");
        } else {
            const auto message = fileErrorMessage(FileErrorTable::Open, outcome.condition);
            EXPECT_STREQ(message->message, "There is an error in your file.");
            EXPECT_EQ(message->helpTopic, 70);
        }
    }
}

} // namespace
} // namespace vexa
