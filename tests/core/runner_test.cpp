// vexa-run end to end: the examples run and their results files read back; refused
// settings, bad files and failed runs end with their status and the system's message.
#include "app/runner/runner.h"
#include "io/results_file.h"
#include "io/safe_write.h"
#include "model/display_forms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace vexa::runner {
namespace {

namespace fs = std::filesystem;

class RunnerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vexa-run-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    int run(std::vector<std::string> args, const std::atomic<bool>* interrupted = nullptr)
    {
        out_.str("");
        err_.str("");
        RunnerEnvironment environment;
        environment.interrupted = interrupted;
        return runVexaRun(args, out_, err_, environment);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    static std::string example(const std::string& name)
    {
        return std::string(VEXA_EXAMPLES_DIR "/") + name;
    }
    static std::string data(const std::string& name)
    {
        return std::string(VEXA_TEST_DATA_DIR "/results/") + name;
    }

    fs::path dir_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(RunnerTest, EveryExampleRunsAndItsResultsFileReadsBack)
{
    const struct
    {
        std::string file;
        const char* shape;
        const char* size;
        int points;
    } cases[] = {
        {example("road_cut_catch_ditch.dat"), "Spherical", "2", 1},
        {example("quarry_face_bench.dat"), "Cylindrical", "0.6", 2},
        {example("mountain_slope_long.dat"), "Discoidal", "3", 3},
        {example("legacy_talus_slope.dat"), "Spherical", "1.5", 1},
        // Rocks pass all three points, so their distributions are built and stored.
        {data("three_points.dat"), "Spherical", "2", 3},
        {data("point_one_upslope.dat"), "Discoidal", "2", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string results = path("run.vxa");
        const std::string report = path("run.doc");
        ASSERT_EQ(
            run({c.file, "--rocks", "300", "--shape", c.shape, "--diameter", c.size, "--length",
                 "1", "--thickness=0.5", "--results", results, "--report", report}),
            ExitDone)
            << err_.str();
        EXPECT_EQ(err_.str(), "");
        std::string bytes;
        ASSERT_TRUE(readWholeFile(results, bytes).ok());
        RunResults read;
        ResultsFilePageTexts pages;
        ASSERT_TRUE(readResultsFile(bytes, read, pages).ok());
        EXPECT_EQ(pages.currentPath, c.file);
        EXPECT_EQ(pages.rockDescription.rfind(std::string(c.shape) + " Rock:  ", 0), 0u);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(read.analysisPointDefined[k], k <= c.points) << k;
        // The summary shows the count that the file holds.
        const std::string countLine =
            "Total Rocks Passing Analysis Point: " + paddedNumberText(read.tally[1].count);
        if (read.tally[1].count > 0) {
            EXPECT_NE(out_.str().find(countLine), std::string::npos) << out_.str();
        }
        for (int k = 1; k <= c.points; ++k) {
            if (read.hasData(k)) {
                EXPECT_FALSE(read.bounceChart[k].points.empty()) << k;
                EXPECT_FALSE(read.velocityChart[k].points.empty()) << k;
            }
        }
        // What was read writes the same bytes again.
        EXPECT_EQ(resultsFileBytes(read, pages.currentPath, pages.remarks), bytes);
        std::string doc;
        ASSERT_TRUE(readWholeFile(report, doc).ok());
        EXPECT_EQ(doc.rfind("VEXA Input File -" + c.file + "\r\n", 0), 0u);
    }
}

TEST_F(RunnerTest, ARelativeInputIsKnownByItsFullPath)
{
    const std::string input = example("road_cut_catch_ditch.dat");
    const std::string relative =
        (fs::relative(input).parent_path() / "." / ".." / fs::path(input).parent_path().filename() /
         fs::path(input).filename())
            .string();
    ASSERT_FALSE(fs::path(relative).is_absolute());
    const std::string results = path("run.vxa");
    ASSERT_EQ(run({relative, "--rocks", "5", "--diameter", "2", "--results", results, "--quiet"}),
              ExitDone)
        << err_.str();
    std::string bytes;
    ASSERT_TRUE(readWholeFile(results, bytes).ok());
    RunResults read;
    ResultsFilePageTexts pages;
    ASSERT_TRUE(readResultsFile(bytes, read, pages).ok());
    EXPECT_EQ(pages.currentPath, fs::absolute(input).lexically_normal().string());
}

TEST_F(RunnerTest, SameSeedSameFileAndAnotherSeedAnother)
{
    const auto resultsOf = [this](const std::string& seed) {
        const std::string file = path("seed-" + seed + ".vxa");
        EXPECT_EQ(run({example("road_cut_catch_ditch.dat"), "--diameter", "2", "--quiet", "--seed",
                       seed, "--results", file}),
                  ExitDone);
        EXPECT_EQ(out_.str(), "");
        std::string bytes;
        EXPECT_TRUE(readWholeFile(file, bytes).ok());
        return bytes;
    };
    const std::string a = resultsOf("327680");
    EXPECT_EQ(resultsOf("327680"), a);
    EXPECT_NE(resultsOf("12345"), a);
}

TEST_F(RunnerTest, RefusedSettingsExitWithTheSystemsMessage)
{
    const struct
    {
        std::vector<std::string> options;
        const char* message;
        int topic;
    } cases[] = {
        {{"--rocks", "40000"},
         "Please enter a positive integer for Total Number of Rocks to be Simulated.",
         195},
        {{"--shape", "spherical"},
         "Please enter 'Spherical', 'Cylindrical', or 'Discoidal' as the Rock Shape.",
         135},
        {{"--vy=-0"},
         "Please make sure numbers are entered for the Starting X and Y Velocities.",
         140},
        {{"--start-cell", "1.5"},
         "Please make sure a positive integer (within the range of cell numbers) is entered as "
         "the Starting Cell Number.",
         145},
        {{"--shape", "Cylindrical"},
         "Please make sure a positive number is entered for Length.",
         210},
        {{"--end-cell", "12"},
         "Please make sure a positive integer is entered as the Ending Cell Number.\nThe value "
         "must be within the range of cell numbers",
         145},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {example("road_cut_catch_ditch.dat"), "--diameter", "2",
                                         "--results", path("refused.vxa")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        EXPECT_EQ(run(args), ExitRefused) << c.message;
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
        EXPECT_NE(err_.str().find("help topic " + std::to_string(c.topic)), std::string::npos)
            << err_.str();
        EXPECT_FALSE(fs::exists(path("refused.vxa")));
    }
    // A negative value is a value, not an option; no diameter is refused by its check.
    EXPECT_EQ(run({example("road_cut_catch_ditch.dat"), "--vy", "-5", "--diameter", "2", "--rocks",
                   "5", "--quiet"}),
              ExitDone)
        << err_.str();
    EXPECT_EQ(run({example("road_cut_catch_ditch.dat")}), ExitRefused);
    EXPECT_NE(err_.str().find("Please make sure a positive number is entered for Diameter."),
              std::string::npos);
}

TEST_F(RunnerTest, BadOptionsAndFiles)
{
    EXPECT_EQ(run({example("road_cut_catch_ditch.dat"), "--colour", "red"}), ExitRefused);
    EXPECT_NE(err_.str().find("unknown option --colour"), std::string::npos);
    EXPECT_EQ(run({example("road_cut_catch_ditch.dat"), "--diameter"}), ExitRefused);
    EXPECT_EQ(run({example("road_cut_catch_ditch.dat"), "--seed", "-1"}), ExitRefused);
    EXPECT_EQ(run({"--help"}), ExitDone);
    EXPECT_NE(out_.str().find("--diameter D"), std::string::npos);

    EXPECT_EQ(run({path("missing.dat"), "--diameter", "2"}), ExitFileError);
    EXPECT_NE(err_.str().find("File Not Found"), std::string::npos);
    EXPECT_EQ(run({data("broken_chain.dat"), "--diameter", "2"}), ExitRefused);
    EXPECT_NE(err_.str().find("Please make sure each Begin X value matches the End X value from "
                              "the previous cell."),
              std::string::npos);
    EXPECT_NE(err_.str().find("cell 2"), std::string::npos);
    // A last cell's beginY beyond single precision is held as an infinity, above any zone.
    const std::string huge = path("huge.dat");
    ASSERT_TRUE(
        writeFileAtomically(huge, "\"U.S.\",2,25,\"\",\"\",100,110,\"\"\r\n.5,.9,.8,0,120,50,90\r\n"
                                  ".3,.85,.75,50,1e300,120,10\r\n")
            .ok());
    EXPECT_EQ(run({huge, "--diameter", "2"}), ExitRefused);
    EXPECT_NE(err_.str().find("help topic 250"), std::string::npos) << err_.str();
    // Outputs replace files without a question: never the input, never each other.
    const std::string input = path("slope.dat");
    fs::copy_file(example("road_cut_catch_ditch.dat"), input);
    std::string before;
    ASSERT_TRUE(readWholeFile(input, before).ok());
    EXPECT_EQ(run({input, "--diameter", "2", "--results", input}), ExitRefused);
    EXPECT_EQ(run({input, "--diameter", "2", "--report", path("./slope.dat")}), ExitRefused);
    EXPECT_EQ(run({input, "--diameter", "2", "--results", path("a"), "--report", path("a")}),
              ExitRefused);
    std::string after;
    ASSERT_TRUE(readWholeFile(input, after).ok());
    EXPECT_EQ(after, before);
    // Outputs into a folder that does not exist fail as a write.
    EXPECT_EQ(run({example("road_cut_catch_ditch.dat"), "--diameter", "2", "--rocks", "5",
                   "--results", path("no/such/dir/x.vxa")}),
              ExitFileError);
    EXPECT_NE(err_.str().find("Cannot Proceed"), std::string::npos);
}

TEST_F(RunnerTest, FailedAndInterruptedRunsWriteNothing)
{
    EXPECT_EQ(run({data("vertical_cell.dat"), "--diameter", "1", "--results", path("f.vxa")}),
              ExitRunFailed);
    EXPECT_NE(err_.str().find("VEXA has performed an illegal function and will close this file.\n"
                              "Check input file and simulation specifications for illogical "
                              "entries."),
              std::string::npos);
    EXPECT_FALSE(fs::exists(path("f.vxa")));

    const std::atomic<bool> interrupted{true};
    EXPECT_EQ(run({example("road_cut_catch_ditch.dat"), "--diameter", "2", "--results",
                   path("i.vxa"), "--report", path("i.doc")},
                  &interrupted),
              ExitInterrupted);
    EXPECT_FALSE(fs::exists(path("i.vxa")));
    EXPECT_FALSE(fs::exists(path("i.doc")));
    EXPECT_EQ(out_.str(), "");
}

} // namespace
} // namespace vexa::runner

namespace vexa::runner {
namespace {

TEST(RunnerSummaryTest, ShowsEveryPointAndTheProgressLineWhenAsked)
{
    std::ostringstream out;
    std::ostringstream err;
    RunnerEnvironment environment;
    environment.progress = true;
    ASSERT_EQ(runVexaRun({VEXA_TEST_DATA_DIR "/results/three_points.dat", "--rocks", "50",
                          "--diameter", "2"},
                         out, err, environment),
              ExitDone);
    // The last rock always shows the line; it is wiped when the run ends.
    EXPECT_NE(err.str().find("\rRocks rolled: 49 of 50"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().back(), '\r');
    const std::string summary = out.str();
    EXPECT_EQ(summary.rfind(VEXA_TEST_DATA_DIR "/results/three_points.dat\nSpherical Rock:  2-ft "
                                               "dia., ",
                            0),
              0u)
        << summary;
    EXPECT_NE(summary.find("Total Number of Rocks Simulated:  50\n"), std::string::npos);
    // Ground Y of the points on the cells (0,200)-(50,100), (50,100)-(100,60), (100,60)-(200,50).
    for (const char* line :
         {"Analysis Point 1: X =  20, Y =  160\n", "Analysis Point 2: X =  75, Y =  80\n",
          "Analysis Point 3: X =  150, Y =  55\n", "Rocks Stopped\n",
          "X Interval        Rocks Stopped\n", " 190 To  200 ft   "})
        EXPECT_NE(summary.find(line), std::string::npos) << line;

    // Point 1 upslope of the release: its no-data line, then point 2 with its data.
    out.str("");
    ASSERT_EQ(runVexaRun({VEXA_TEST_DATA_DIR "/results/point_one_upslope.dat", "--rocks", "20",
                          "--diameter", "2"},
                         out, err),
              ExitDone);
    EXPECT_NE(out.str().find("Analysis Point 1: X =  20, Y =  160\n(NO ROCKS PAST ANALYSIS POINT "
                             "1)\n\nAnalysis Point 2: X =  75, Y =  80\n\nTotal Rocks Passing "
                             "Analysis Point: "),
              std::string::npos)
        << out.str();
}

} // namespace
} // namespace vexa::runner
