// vexa-run --study: every variant gives exactly the files of the single run with the
// same settings, the summary holds its design values, and a bad row is named by line
// and column while the other variants still run.
#include "app/runner/runner.h"
#include "io/csv_text.h"
#include "io/safe_write.h"

#include "input_file_temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vexa::runner {
namespace {

namespace fs = std::filesystem;

class StudyTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        fs::copy_file(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat", dir_ / "road.dat");
    }

    int run(std::vector<std::string> args, const RunnerEnvironment& environment = {})
    {
        out_.str("");
        err_.str("");
        return runVexaRun(args, out_, err_, environment);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string bytes(const std::string& name) const
    {
        std::string b;
        EXPECT_TRUE(readWholeFile(path(name), b).ok()) << name;
        return b;
    }
    void write(const std::string& name, const std::string& text) const
    {
        vexa::testing::putBytes(path(name), text);
    }
    std::vector<std::vector<std::string>> summary() const
    {
        std::vector<CsvRecord> records;
        int line = 0, column = 0;
        EXPECT_TRUE(parseCsv(bytes("out/summary.csv"), records, line, column));
        std::vector<std::vector<std::string>> rows;
        for (CsvRecord& r : records)
            rows.push_back(std::move(r.fields));
        return rows;
    }

    vexa::testing::TempDir temp_;
    const fs::path& dir_ = temp_.path();
    std::ostringstream out_;
    std::ostringstream err_;
};

size_t columnOf(const std::vector<std::string>& header, const std::string& name)
{
    for (size_t c = 0; c < header.size(); ++c) {
        if (header[c] == name)
            return c;
    }
    ADD_FAILURE() << "no column " << name;
    return 0;
}

// Sixteen variants of the road cut: sizes, shapes, densities, velocities, cells, seeds.
struct Variant
{
    const char* rocks;
    const char* vx;
    const char* density;
    const char* shape;
    const char* diameter;
    const char* length;
    const char* thickness;
    const char* startCell;
    const char* seed;
};
constexpr Variant kVariants[] = {
    {"200", "", "", "", "0.5", "", "", "", ""},
    {"200", "", "", "", "1", "", "", "", ""},
    {"200", "", "", "", "2", "", "", "", ""},
    {"200", "", "", "", "3", "", "", "", ""},
    {"300", "", "", "Cylindrical", "1", "2", "", "", ""},
    {"300", "", "", "Cylindrical", "2", "4", "", "", ""},
    {"300", "", "", "Discoidal", "2", "", "0.5", "", ""},
    {"300", "", "", "Discoidal", "3", "", "1", "", ""},
    {"250", "2", "", "", "2", "", "", "", ""},
    {"250", "5", "", "", "2", "", "", "", ""},
    {"250", "", "150", "", "2", "", "", "", ""},
    {"250", "", "180", "", "2", "", "", "", ""},
    {"250", "", "", "", "2", "", "", "2", ""},
    {"250", "", "", "", "2", "", "", "", "1"},
    {"250", "", "", "", "2", "", "", "", "4242"},
    {"", "", "", "", "1.5", "", "", "", ""},
};

TEST_F(StudyTest, EachVariantGivesTheFilesOfTheSingleRunWithItsSettings)
{
    std::string study =
        "input,rocks,vx,density,shape,diameter,length,thickness,start-cell,seed\r\n";
    for (const Variant& v : kVariants) {
        study += std::string("road.dat,") + v.rocks + "," + v.vx + "," + v.density + "," + v.shape +
                 "," + v.diameter + "," + v.length + "," + v.thickness + "," + v.startCell + "," +
                 v.seed + "\r\n";
    }
    write("study.csv", study);
    ASSERT_EQ(run({"--study", path("study.csv"), "--out", path("out"), "--jobs", "4"}), ExitDone)
        << err_.str();
    EXPECT_EQ(err_.str(), "");
    EXPECT_NE(out_.str().find("16 variants, 16 done, 0 failed"), std::string::npos) << out_.str();

    const auto rows = summary();
    ASSERT_EQ(rows.size(), 17u);
    const std::vector<std::string>& header = rows[0];
    for (size_t i = 0; i < std::size(kVariants); ++i) {
        const Variant& v = kVariants[i];
        SCOPED_TRACE(i + 1);
        std::vector<std::string> args = {
            path("road.dat"), "--quiet",          "--results", path("single.vxa"),
            "--report",       path("single.doc"), "--csv",     path("single")};
        const std::pair<const char*, const char*> settings[] = {{"--rocks", v.rocks},
                                                                {"--vx", v.vx},
                                                                {"--density", v.density},
                                                                {"--shape", v.shape},
                                                                {"--diameter", v.diameter},
                                                                {"--length", v.length},
                                                                {"--thickness", v.thickness},
                                                                {"--start-cell", v.startCell},
                                                                {"--seed", v.seed}};
        for (const auto& [option, value] : settings) {
            if (*value)
                args.insert(args.end(), {option, value});
        }
        ASSERT_EQ(run(args), ExitDone) << err_.str();
        const std::string name = (i + 1 < 10 ? "variant-0" : "variant-") + std::to_string(i + 1);
        EXPECT_EQ(bytes("out/" + name + ".vxa"), bytes("single.vxa"));
        EXPECT_EQ(bytes("out/" + name + ".doc"), bytes("single.doc"));

        // The summary's design values are those of the single run's tables.
        const std::vector<std::string>& row = rows[i + 1];
        EXPECT_EQ(row[columnOf(header, "Outcome")], "done");
        EXPECT_EQ(row[columnOf(header, "Results File")], name + ".vxa");
        EXPECT_EQ(row[columnOf(header, "diameter")], v.diameter);
        std::vector<CsvRecord> stats;
        int line = 0, column = 0;
        ASSERT_TRUE(parseCsv(bytes("single/statistics.csv"), stats, line, column));
        const auto& statsHeader = stats[0].fields;
        const auto& point1 = stats[1].fields;
        for (const char* quantity :
             {"Fitted Velocity 95% (ft/sec)", "Fitted Velocity 98% (ft/sec)",
              "Fitted Kinetic Energy 95% (ft-lb)", "Fitted Bounce Height 98% (ft)",
              "Max. Kinetic Energy (ft-lb)"}) {
            EXPECT_EQ(row[columnOf(header, std::string("A.P. 1 ") + quantity)],
                      point1[columnOf(statsHeader, quantity)])
                << quantity;
        }
        EXPECT_EQ(row[columnOf(header, "A.P. 1 Rocks Passing")], point1[3]);
    }
}

TEST_F(StudyTest, SummaryGivesTheRunoutDistancesAndTheRocksThatLeft)
{
    write("study.csv", "input,rocks,diameter\nroad.dat,1000,2\n");
    ASSERT_EQ(run({"--study", path("study.csv"), "--out", path("out"), "--quiet"}), ExitDone)
        << err_.str();
    EXPECT_EQ(out_.str(), "");
    const auto rows = summary();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(run({path("road.dat"), "--rocks", "1000", "--diameter", "2", "--quiet", "--csv",
                   path("single")}),
              ExitDone);
    std::vector<CsvRecord> runout;
    int line = 0, column = 0;
    ASSERT_TRUE(parseCsv(bytes("single/runout.csv"), runout, line, column));
    // The X by which a share has stopped: the end of the first interval reaching it.
    for (const int percent : {90, 95, 99}) {
        std::string expected;
        for (size_t r = 1; r < runout.size() && expected.empty(); ++r) {
            if (std::strtod(runout[r].fields[3].c_str(), nullptr) >= percent)
                expected = runout[r].fields[1];
        }
        EXPECT_EQ(rows[1][columnOf(rows[0], "X With " + std::to_string(percent) +
                                                "% of Rocks Stopped (ft)")],
                  expected)
            << percent;
    }
    const int stopped = std::atoi(rows[1][columnOf(rows[0], "Rocks Stopped on Slope")].c_str());
    const int left = std::atoi(rows[1][columnOf(rows[0], "Rocks Left Slope")].c_str());
    EXPECT_EQ(stopped + left, 1000);
    EXPECT_DOUBLE_EQ(std::strtod(runout.back().fields[3].c_str(), nullptr), stopped / 10.0);
}

TEST_F(StudyTest, ABadRowIsNamedByLineAndColumnAndTheOthersStillRun)
{
    write("study.csv", "input,rocks,diameter,seed\r\n"
                       "road.dat,50,2,\r\n"
                       "road.dat,abc,2,\r\n"   // line 3: the screens refuse the rocks
                       "\r\n"                  // a blank line is no variant
                       "missing.dat,50,2,\r\n" // line 5: no such file
                       "road.dat,50,,\r\n"     // line 6: no diameter
                       "road.dat,50,2,99999999\r\n"
                       "road.dat,50,2,,extra\r\n"
                       "road.dat,50,3,\r\n");
    EXPECT_EQ(run({"--study", path("study.csv"), "--out", path("out"), "--jobs", "3"}),
              ExitRefused);
    const std::string study = path("study.csv");
    const std::string messages[] = {
        study + ", line 3, column 2 (rocks): Error: Please enter a positive integer for Total "
                "Number of Rocks to be Simulated.",
        study + ", line 5, column 1 (input): File Error: File Not Found",
        study + ", line 6, column 3 (diameter): Error: Please make sure a positive number is "
                "entered for Diameter.",
        study + ", line 7, column 4 (seed): the seed needs a whole number from 0 to 16777215",
        study + ", line 8, column 5: more cells than the header has columns",
    };
    for (const std::string& message : messages)
        EXPECT_NE(err_.str().find("vexa-run: " + message), std::string::npos) << message;
    EXPECT_NE(out_.str().find("7 variants, 2 done, 5 failed"), std::string::npos) << out_.str();

    const auto rows = summary();
    ASSERT_EQ(rows.size(), 8u);
    const size_t outcome = columnOf(rows[0], "Outcome");
    const size_t line = columnOf(rows[0], "Line");
    EXPECT_EQ(rows[1][outcome], "done");
    EXPECT_EQ(rows[2][line], "3");
    EXPECT_EQ(rows[2][outcome].rfind("failed: line 3, column 2 (rocks): Error: ", 0), 0u);
    EXPECT_EQ(rows[2][columnOf(rows[0], "rocks")], "abc");
    EXPECT_EQ(rows[7][outcome], "done");
    EXPECT_TRUE(fs::exists(path("out/variant-01.vxa")));
    EXPECT_TRUE(fs::exists(path("out/variant-07.vxa")));
    EXPECT_FALSE(fs::exists(path("out/variant-02.vxa")));
}

TEST_F(StudyTest, AFileThatIsNoStudyRunsNothing)
{
    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {
        {"input,rocks,colour\nroad.dat,5,red\n", "line 1, column 3 (colour): unknown column"},
        {"rocks,diameter\n5,2\n", "line 1: the study needs an input column"},
        {"input,rocks,rocks\nroad.dat,5,6\n",
         "line 1, column 3 (rocks): the column is named twice"},
        {"input,diameter\n", "the study has no rows below its header"},
        {"", "the study is empty"},
        {"input,diameter\n\"road.dat,2\n", "line 2, column 1: a quoted cell is not closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        write("study.csv", c.text);
        EXPECT_EQ(run({"--study", path("study.csv"), "--out", path("out")}), ExitRefused);
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
        EXPECT_FALSE(fs::exists(path("out")));
    }
    EXPECT_EQ(run({"--study", path("none.csv"), "--out", path("out")}), ExitFileError);
    EXPECT_NE(err_.str().find("File Not Found"), std::string::npos) << err_.str();
}

// Rows are read one at a time, yet a quoted cell may run over lines and a lone CR ends a
// row as a line end does: every row keeps the line it starts on.
TEST_F(StudyTest, RowsKeepTheirLinesAcrossQuotedLineBreaksAndLoneCarriageReturns)
{
    write("study.csv", "input,rocks,diameter\n"
                       "road.dat,5,1\n"
                       "\"road\n.dat\",5,1\n"   // lines 3 and 4: no such file
                       "road.dat,5,\"\"\"2\"\n" // line 5: a quote in the diameter
                       "road.dat,5,1\rroad.dat,x,1\r\n");
    EXPECT_EQ(run({"--study", path("study.csv"), "--out", path("out"), "--quiet"}), ExitFileError);
    const std::string study = path("study.csv");
    EXPECT_NE(err_.str().find(study + ", line 3, column 1 (input): File Error: File Not Found"),
              std::string::npos)
        << err_.str();
    EXPECT_NE(err_.str().find(study + ", line 5, column 3 (diameter): Error:"), std::string::npos)
        << err_.str();
    EXPECT_NE(err_.str().find(study + ", line 7, column 2 (rocks): Error:"), std::string::npos)
        << err_.str();
    const auto rows = summary();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[2][columnOf(rows[0], "input")], "road\n.dat");
    EXPECT_EQ(rows[4][columnOf(rows[0], "Outcome")], "done");
    EXPECT_EQ(rows[4][columnOf(rows[0], "Line")], "6");
}

TEST_F(StudyTest, OptionsThatDoNotBelongToAStudyAreRefused)
{
    const struct
    {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--study", "s.csv"}, "--study needs --out DIR"},
        {{"--study", "s.csv", "--out", "o", "road.dat"}, "a study names its input files"},
        {{"--study", "s.csv", "--out", "o", "--rocks", "5"}, "--rocks is for one run"},
        {{"--study", "s.csv", "--out", "o", "--csv", "c"}, "--csv is for one run"},
        {{"--study", "s.csv", "--out", "o", "--jobs", "0"}, "--jobs needs a whole number"},
        {{"road.dat", "--out", "o"}, "--out and --jobs are for a study"},
        {{"road.dat", "--replace"}, "--replace is for a study"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), ExitRefused) << c.message;
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    }
}

TEST_F(StudyTest, NoOutputMayReplaceTheStudyFileOrAnInput)
{
    const std::string study = "input,rocks,diameter\nroad.dat,5,2\n";
    // The study kept in its own output folder under the summary's name.
    fs::create_directories(dir_ / "out");
    write("out/summary.csv", study);
    EXPECT_EQ(run({"--study", path("out/summary.csv"), "--out", path("out")}), ExitRefused);
    EXPECT_NE(err_.str().find("would replace " + path("out/summary.csv")), std::string::npos)
        << err_.str();
    EXPECT_EQ(bytes("out/summary.csv"), study);
    // An input named like a variant's report.
    fs::copy_file(dir_ / "road.dat", dir_ / "out" / "variant-01.doc");
    write("study.csv", "input,rocks,diameter\nout/variant-01.doc,5,2\n");
    EXPECT_EQ(run({"--study", path("study.csv"), "--out", path("out")}), ExitRefused);
    EXPECT_EQ(bytes("out/variant-01.doc"), bytes("road.dat"));
}

TEST_F(StudyTest, RelativeInputsAreFoundBesideTheStudyFile)
{
    fs::create_directories(dir_ / "studies" / "slopes");
    fs::copy_file(dir_ / "road.dat", dir_ / "studies" / "slopes" / "road.dat");
    write("studies/study.csv", "input,rocks,diameter\nslopes/road.dat,5,2\n");
    ASSERT_EQ(run({"--study", path("studies/study.csv"), "--out", path("out"), "--quiet"}),
              ExitDone)
        << err_.str();
    EXPECT_TRUE(fs::exists(path("out/variant-01.vxa")));
}

TEST_F(StudyTest, TheExampleStudiesRunEveryVariant)
{
    const std::pair<const char*, size_t> studies[] = {
        {"ditch_width.csv", 5}, {"barrier_height.csv", 5}, {"fence_height_x.csv", 15}};
    for (const auto& [study, variants] : studies) {
        const std::string out = path(study);
        ASSERT_EQ(run({"--study", std::string(VEXA_EXAMPLES_DIR "/studies/") + study, "--out", out,
                       "--quiet"}),
                  ExitDone)
            << err_.str();
        std::vector<CsvRecord> rows;
        int line = 0, column = 0;
        std::string bytes;
        ASSERT_TRUE(readWholeFile(out + "/summary.csv", bytes).ok());
        ASSERT_TRUE(parseCsv(bytes, rows, line, column));
        ASSERT_EQ(rows.size(), variants + 1) << study;
        for (size_t r = 1; r < rows.size(); ++r)
            EXPECT_EQ(rows[r].fields[columnOf(rows[0].fields, "Outcome")], "done") << study;
    }
}

TEST_F(StudyTest, TheProgressBarCountsVariantsAndAnEndedStudyWritesNoSummary)
{
    write("study.csv", "input,rocks,diameter\nroad.dat,20,1\nroad.dat,20,2\nroad.dat,20,3\n");
    RunnerEnvironment environment;
    environment.progress = true;
    ASSERT_EQ(run({"--study", path("study.csv"), "--out", path("out"), "--quiet"}, environment),
              ExitDone)
        << err_.str();
    const std::string bar = err_.str();
    EXPECT_NE(bar.find("\rVariants [..............................] 0 of 3"), std::string::npos)
        << bar;
    EXPECT_NE(bar.find("] 1 of 3, about "), std::string::npos) << bar;
    EXPECT_NE(bar.find("\rVariants [##############################] 3 of 3"), std::string::npos)
        << bar;
    // The bar is cleared at the end: the last thing on the line is blanks.
    EXPECT_EQ(bar.substr(bar.size() - 2), " \r");

    // Ctrl+C before the variants start: none runs and no summary claims otherwise.
    std::atomic<bool> interrupted{true};
    environment.progress = false;
    environment.interrupted = &interrupted;
    EXPECT_EQ(run({"--study", path("study.csv"), "--out", path("ended")}, environment),
              ExitInterrupted);
    EXPECT_NE(err_.str().find("the study was ended"), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(path("ended/summary.csv")));
    EXPECT_FALSE(fs::exists(path("ended/variant-01.vxa")));
}

} // namespace
} // namespace vexa::runner
