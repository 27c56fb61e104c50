// Data for spreadsheets and scripts: vexa-run --csv and --json hold the numbers of the
// results file of the same run, the runout curve, and the CSV and JSON forms.
#include "analysis/runout.h"
#include "app/runner/runner.h"
#include "io/chart_text.h"
#include "io/csv_text.h"
#include "io/data_export.h"
#include "io/exact_number_text.h"
#include "io/json_text.h"
#include "io/results_file.h"
#include "io/safe_write.h"
#include "model/display_forms.h"

#include "input_file_temp_dir.h"
#include "runner_output_fixture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace vexa {
namespace {

namespace fs = std::filesystem;

using Rows = std::vector<std::vector<std::string>>;

class DataExportTest : public vexa::testing::RunnerOutputTest
{
  protected:
    // Runs an input with --csv, --json and --results and reads the results file back.
    void runAll(const std::string& input, std::vector<std::string> settings,
                bool withResultsFile = true)
    {
        std::vector<std::string> args = {input,    "--csv",        path("csv"),
                                         "--json", path("r.json"), "--quiet"};
        if (withResultsFile)
            args.insert(args.end(), {"--results", path("r.vxa")});
        args.insert(args.end(), settings.begin(), settings.end());
        ASSERT_EQ(run(args), runner::ExitDone) << err_.str();
        if (!withResultsFile)
            return;
        std::string bytes;
        ASSERT_TRUE(readWholeFile(path("r.vxa"), bytes).ok());
        ASSERT_TRUE(readResultsFile(bytes, file_, pages_).ok());
    }

    RunResults file_;
    ResultsFilePageTexts pages_;
};

double number(const std::string& text)
{
    EXPECT_FALSE(text.empty());
    return std::strtod(text.c_str(), nullptr);
}

// The CSV value, stored as the results file stores a double.
std::string asFileNumber(const std::string& text)
{
    return fileNumberText(number(text));
}

TEST_F(DataExportTest, CsvTablesHoldTheNumbersOfTheResultsFile)
{
    runAll(VEXA_TEST_DATA_DIR "/results/three_points.dat", {"--rocks", "400", "--diameter", "2"});
    const std::vector<std::string> expectedFiles = {"statistics.csv",
                                                    "bounce-distribution-1.csv",
                                                    "velocity-distribution-1.csv",
                                                    "bounce-distribution-2.csv",
                                                    "velocity-distribution-2.csv",
                                                    "bounce-distribution-3.csv",
                                                    "velocity-distribution-3.csv",
                                                    "along-slope.csv",
                                                    "cell-end.csv",
                                                    "rocks-stopped.csv",
                                                    "runout.csv"};
    for (const std::string& name : expectedFiles)
        EXPECT_TRUE(fs::exists(dir_ / "csv" / name)) << name;

    // One row per point: the file's statistics to its 15 digits.
    const Rows stats = csv("csv/statistics.csv");
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_EQ(stats[0][1], "X (ft)");
    EXPECT_EQ(stats[0][4], "Max. Velocity (ft/sec)");
    EXPECT_EQ(stats[0][12], "Max. Kinetic Energy (ft-lb)");
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const std::vector<std::string>& row = stats[static_cast<size_t>(k)];
        const AnalysisPointTally& t = file_.tally[k];
        const AnalysisPointStatistics& s = file_.statistics[k];
        ASSERT_TRUE(file_.hasData(k));
        EXPECT_EQ(row[0], std::to_string(k));
        EXPECT_EQ(asFileNumber(row[1]), fileNumberText(file_.analysisPointX[k]));
        EXPECT_EQ(asFileNumber(row[2]), fileNumberText(t.groundY));
        EXPECT_EQ(row[3], std::to_string(t.count));
        const double fileValues[] = {t.maxVelocity,         s.averageVelocity,   t.minVelocity,
                                     s.sdVelocity,          t.maxBounce,         s.averageBounce,
                                     s.geometricMeanBounce, s.geometricSdBounce, t.maxEnergy,
                                     s.averageEnergy,       s.sdEnergy};
        for (size_t c = 0; c < std::size(fileValues); ++c)
            EXPECT_EQ(asFileNumber(row[4 + c]), fileNumberText(fileValues[c])) << stats[0][4 + c];
        // The percentile columns: as the statistics page shows them once rounded.
        EXPECT_EQ(stats[0][18], "Fitted Velocity 95% (ft/sec)");
        EXPECT_EQ(paddedNumberText(roundHundredths(number(row[18]))),
                  paddedNumberText(roundHundredths(s.averageVelocity + 1.6471 * s.sdVelocity)));
        EXPECT_EQ(stats[0][24], "Fitted Kinetic Energy 98% (ft-lb)");
        EXPECT_EQ(roundWholeEnergy(number(row[24])),
                  roundWholeEnergy(s.averageEnergy + 2.0563 * s.sdEnergy));
    }

    // The distributions: the classes and counts of the stored charts.
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const Rows bounce = csv("csv/bounce-distribution-" + std::to_string(k) + ".csv");
        EXPECT_EQ(bounce[0], (std::vector<std::string>{"Bounce Height Class (ft)", "Rocks",
                                                       "Lower Bound (ft)", "Upper Bound (ft)"}));
        const Rows velocity = csv("csv/velocity-distribution-" + std::to_string(k) + ".csv");
        for (const auto& [rows, chart] : {std::pair{&bounce, &file_.bounceChart[k]},
                                          std::pair{&velocity, &file_.velocityChart[k]}}) {
            int total = 0;
            ASSERT_LE(rows->size() - 1, chart->points.size());
            for (size_t p = 1; p < rows->size(); ++p) {
                const ChartPoint& point = chart->points[p - 1];
                EXPECT_EQ(paddedNumberText(number((*rows)[p][0])), point.label);
                EXPECT_EQ(number((*rows)[p][1]), point.value);
                total += std::atoi((*rows)[p][1].c_str());
                // Class c holds the values that round to it.
                EXPECT_EQ(number((*rows)[p][2]), number((*rows)[p][0]) - 0.5);
                EXPECT_EQ(number((*rows)[p][3]), number((*rows)[p][0]) + 0.5);
            }
            EXPECT_EQ(total, file_.tally[k].count);
        }
    }

    // Along the slope: the chart's single values and its labels.
    const Rows along = csv("csv/along-slope.csv");
    ASSERT_EQ(along.size(), 1u + kSlopeBinCount);
    for (int k = 0; k < kSlopeBinCount; ++k) {
        const std::vector<std::string>& row = along[static_cast<size_t>(k + 1)];
        const ChartPoint& bounce = file_.bounceHeightGraph.points[static_cast<size_t>(k)];
        const ChartPoint& speed = file_.velocityGraph.points[static_cast<size_t>(k)];
        EXPECT_EQ(paddedNumberText(floorToWhole(number(row[1]))), bounce.label) << k;
        // The file keeps a chart value to 7 digits.
        EXPECT_EQ(fileSingleText(static_cast<float>(number(row[2]))), fileSingleText(bounce.value))
            << k;
        EXPECT_EQ(fileSingleText(static_cast<float>(number(row[3]))), fileSingleText(speed.value))
            << k;
    }

    // The cell-end table: its texts are the display forms of the CSV's numbers.
    const Rows cells = csv("csv/cell-end.csv");
    const TextGrid& grid = file_.cellEndTable.grid;
    ASSERT_EQ(cells.size(), static_cast<size_t>(grid.rows));
    for (int c = 1; c < grid.rows; ++c) {
        SCOPED_TRACE(c);
        const std::vector<std::string>& row = cells[static_cast<size_t>(c)];
        if (row[1] == "0") {
            EXPECT_EQ(grid.at(c, 1), "No rocks");
            EXPECT_EQ(row[2], "");
            continue;
        }
        EXPECT_EQ(paddedNumberText(roundWhole(number(row[2]))), grid.at(c, 1));
        EXPECT_EQ(paddedNumberText(roundWhole(number(row[3]))), grid.at(c, 2));
        EXPECT_EQ(paddedNumberText(roundHundredths(number(row[4]))), grid.at(c, 3));
        EXPECT_EQ(paddedNumberText(roundWhole(number(row[5]))), grid.at(c, 4));
        EXPECT_EQ(paddedNumberText(floorToWhole(number(row[6]))), grid.at(c, 5));
    }

    // The rocks-stopped table: the page's intervals and counts.
    const Rows stopped = csv("csv/rocks-stopped.csv");
    const TextGrid& table = file_.rocksStoppedTable.grid;
    ASSERT_EQ(stopped.size(), static_cast<size_t>(table.rows));
    for (int r = 1; r < table.rows; ++r) {
        const std::vector<std::string>& row = stopped[static_cast<size_t>(r)];
        EXPECT_EQ(paddedNumberText(number(row[0])) + " To " + paddedNumberText(number(row[1])) +
                      " ft",
                  table.at(r, 0));
        EXPECT_EQ(paddedNumberText(number(row[2])), table.at(r, 1));
    }
}

TEST_F(DataExportTest, RunoutEndsAtTheShareOfRocksThatStoppedOnTheSlope)
{
    const int rocks = 1000;
    runAll(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat",
           {"--rocks", std::to_string(rocks), "--diameter", "2"});
    const Rows runout = csv("csv/runout.csv");
    ASSERT_GT(runout.size(), 2u);
    EXPECT_EQ(runout[0][3], "Cumulative Percent of Released Rocks Stopped (%)");
    // Rocks that leave the slope cross the end of its last cell and stop nowhere.
    const TextGrid& cells = file_.cellEndTable.grid;
    const int left = std::atoi(csv("csv/cell-end.csv").back()[1].c_str());
    ASSERT_EQ(cells.at(cells.rows - 1, 0), paddedNumberText(cells.rows - 1));
    double previous = 0;
    int stopped = 0;
    for (size_t r = 1; r < runout.size(); ++r) {
        stopped += std::atoi(runout[r][2].c_str());
        const double percent = number(runout[r][3]);
        EXPECT_GE(percent, previous) << r;
        EXPECT_DOUBLE_EQ(percent, 100.0 * stopped / rocks) << r;
        previous = percent;
    }
    EXPECT_EQ(stopped + left, rocks);
    EXPECT_DOUBLE_EQ(previous, 100.0 * (rocks - left) / rocks);
    EXPECT_EQ(runout.back()[1], "199"); // the road-cut slope ends at X = 199
}

// A table of stopped counts, with the page's intervals for a slope ending at lastEndX.
RunResults stoppedFixture(double lastEndX, int rocks, std::map<int, int> stopped)
{
    RunResults r;
    r.numberOfRocks = rocks;
    r.lastEndX = lastEndX;
    r.stoppedIntervalCount = static_cast<int>(std::floor(lastEndX / 10)) + 1;
    r.stoppedCount.assign(static_cast<size_t>(r.stoppedIntervalCount) + 2, 0);
    for (const auto& [k, count] : stopped)
        r.stoppedCount[static_cast<size_t>(k)] = count;
    return r;
}

TEST(Runout, IntervalsDistancesAndARockAtTheVeryEnd)
{
    // 105: 11 intervals, the last 100 To 105; 10 rocks, 2 of them leave the slope.
    const RunResults r = stoppedFixture(105, 10, {{0, 1}, {3, 4}, {7, 2}, {10, 1}});
    const std::vector<analysis::RunoutInterval> curve = analysis::runoutIntervals(r);
    ASSERT_EQ(curve.size(), 11u);
    EXPECT_EQ(curve[10].fromX, 100);
    EXPECT_EQ(curve[10].toX, 105);
    EXPECT_DOUBLE_EQ(curve[3].cumulativePercent, 50);
    EXPECT_DOUBLE_EQ(curve[10].cumulativePercent, 80);
    EXPECT_EQ(analysis::rocksStoppedOnSlope(r), 8);
    const struct
    {
        double percent;
        std::optional<double> x;
    } distances[] = {{10, 10}, {50, 40}, {51, 80}, {80, 105}, {90, std::nullopt}};
    for (const auto& d : distances)
        EXPECT_EQ(analysis::runoutDistance(r, d.percent), d.x) << d.percent;

    // A slope ending at 100 has 10 page rows; a rock stopped by a step right at X = 100
    // counts in interval 10, which the curve adds so that it still ends at the share.
    const RunResults atEnd = stoppedFixture(100, 4, {{2, 1}, {10, 3}});
    const std::vector<analysis::RunoutInterval> longer = analysis::runoutIntervals(atEnd);
    ASSERT_EQ(longer.size(), 11u);
    EXPECT_EQ(longer[9].toX, 100);
    EXPECT_EQ(longer[10].toX, 110);
    EXPECT_DOUBLE_EQ(longer.back().cumulativePercent, 100);
    EXPECT_EQ(analysis::runoutDistance(atEnd, 95), 110);
}

TEST_F(DataExportTest, JsonParsesAndHoldsTheNumbersOfTheCsvTables)
{
    // A folder name with a quote, a backslash and a Latin-1 byte lands in the document's
    // input path: it must stay valid JSON.
    const fs::path odd = dir_ / "a \"q\" \\ \xe9";
    fs::create_directories(odd);
    fs::copy_file(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat", odd / "slope.dat");
    // (A results file cannot hold a path with a quote, so none is written here.)
    runAll((odd / "slope.dat").string(), {"--rocks", "300", "--diameter", "2"}, false);
    const std::string script = path("check.py");
    std::ofstream(script) << R"(import csv, json, os, sys
folder, document, expected_input = sys.argv[1], sys.argv[2], sys.argv[3]
with open(document, encoding='ascii') as f:
    d = json.load(f)
assert d['input'] == expected_input.encode('utf-8', 'surrogateescape').decode('latin-1'), d['input']
assert d['rocksReleased'] == 300 and d['units']['energy'] == 'ft-lb'
names = [t['name'] for t in d['tables']]
assert sorted(n + '.csv' for n in names + ['rocks']) == sorted(os.listdir(folder)), names
assert d['seed'] == 327680 and d['settings']['stopSpeed'] == 3 and d['unitSystem'] == 'U.S.'
assert d['rockProperties']['shape'] == 'Spherical', d['rockProperties']
rocks = dict(d['rocks'], name='rocks')
assert len(rocks['rows']) == 300
for t in d['tables'] + [rocks]:
    with open(os.path.join(folder, t['name'] + '.csv'), newline='') as f:
        rows = list(csv.reader(f))
    assert rows[0] == t['columns'], t['name']
    assert len(rows) - 1 == len(t['rows']), t['name']
    for text_row, json_row in zip(rows[1:], t['rows']):
        for text, value in zip(text_row, json_row):
            assert (value is None) == (text == ''), (t['name'], text, value)
            if value is not None:
                assert (text if isinstance(value, str) else float(text)) == value, (t['name'], text, value)
runout = d['tables'][names.index('runout')]['rows']
assert abs(runout[-1][3] - 100.0 * d['rocksStoppedOnSlope'] / 300) < 1e-12
)";
    const std::string command =
        "python3 '" + script + "' '" + path("csv") + "' '" + path("r.json") + "' \"$VEXA_INPUT\"";
    ASSERT_EQ(setenv("VEXA_INPUT", fs::absolute(odd / "slope.dat").lexically_normal().c_str(), 1),
              0);
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(DataText, CsvFieldsQuoteOnlyWhatNeedsIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"1,5", "\"1,5\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"C:\\X.DAT", "C:\\X.DAT"},
    };
    for (const auto& [text, field] : cases)
        EXPECT_EQ(csvField(text), field) << text;
    EXPECT_EQ(csvRecord({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

TEST(DataText, CsvReadsBackWhatItWritesAndNamesABadQuote)
{
    const std::vector<std::string> fields = {"x", "1,5", "say \"hi\"", "two\r\nlines", ""};
    const std::string text = csvRecord(fields) + "next,row\n" + "last";
    std::vector<CsvRecord> records;
    int line = 0, column = 0;
    ASSERT_TRUE(parseCsv(text, records, line, column));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].fields, fields);
    EXPECT_EQ(records[1].line, 3); // the quoted line break is line 2
    EXPECT_EQ(records[2].fields, std::vector<std::string>{"last"});

    const struct
    {
        const char* text;
        int line, column;
    } bad[] = {{"a,b\r\nc,\"open", 2, 2}, {"a,\"closed\"x,c", 1, 2}};
    for (const auto& b : bad) {
        EXPECT_FALSE(parseCsv(b.text, records, line, column)) << b.text;
        EXPECT_EQ(line, b.line) << b.text;
        EXPECT_EQ(column, b.column) << b.text;
    }
}

TEST(DataText, NumbersReadBackExactlyWithADot)
{
    for (double x : {0.1, -2.5, 1e-300, 4.9e-324, 1e21, 123456789.123456789, DBL_MAX}) {
        const std::string text = exactNumberText(x);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), x) << text;
        EXPECT_EQ(text.find(','), std::string::npos) << text;
    }
    EXPECT_EQ(exactNumberText(0.1), "0.1");
    // A chart's single value keeps its own shortest form, not its double widening.
    EXPECT_EQ(exactNumberText(2.3f), "2.3");
    EXPECT_EQ(exactNumberText(static_cast<double>(2.3f)), "2.299999952316284");
}

TEST(DataText, JsonStringsEscapeQuotesControlsAnd8BitBytes)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"\r\n\t\x01", "\"\\r\\n\\t\\u0001\""},
        {"caf\xe9", "\"caf\\u00e9\""},
    };
    for (const auto& [text, json] : cases)
        EXPECT_EQ(jsonString(text), json);
}

TEST(DataText, ChartDataAsTabSeparatedLines)
{
    ChartData chart;
    chart.bottomTitle = "Bounce Height (ft)";
    chart.leftTitle = "Frequency";
    // A one-class distribution: its spare second point has no label and is no data.
    chart.points = {{" 3", 12.0f, 9}, {"", 0.0f, 9}};
    EXPECT_EQ(chartTabSeparatedText(chart), "Bounce Height (ft)\tFrequency\n3\t12\n");
    chart.points = {{"-1", 0.1f, 0}, {" 104", 7.25f, 0}};
    EXPECT_EQ(chartTabSeparatedText(chart), "Bounce Height (ft)\tFrequency\n-1\t0.1\n104\t7.25\n");
}

TEST_F(DataExportTest, AnOutputThatCannotBeWrittenIsReportedAndKeepsTheOthers)
{
    // --csv names a file, not a folder.
    std::ofstream(path("taken")) << "x";
    EXPECT_EQ(run({VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat", "--diameter", "2", "--quiet",
                   "--results", path("r.vxa"), "--csv", path("taken")}),
              runner::ExitFileError);
    EXPECT_NE(err_.str().find("vexa-run: Save Error: "), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find(path("taken")), std::string::npos) << err_.str();
    EXPECT_TRUE(fs::exists(path("r.vxa")));
    std::string kept;
    ASSERT_TRUE(readWholeFile(path("taken"), kept).ok());
    EXPECT_EQ(kept, "x");

    EXPECT_EQ(run({VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat", "--diameter", "2", "--json",
                   VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat"}),
              runner::ExitRefused);
    EXPECT_NE(err_.str().find("--json names the input file"), std::string::npos) << err_.str();
}

} // namespace
} // namespace vexa
