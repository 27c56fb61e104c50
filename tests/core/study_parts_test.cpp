// A catchment study: the slope shaped by the row's columns and written beside its
// results, replicates with their bands, design.csv and design.png; a study in shards,
// resumed after a kill and merged strictly, gives the summary of the whole study.
#include "app/runner/runner.h"
#include "app/runner/sha256.h"
#include "app/runner/study_file.h"
#include "io/csv_text.h"
#include "io/safe_write.h"

#include "built_program.h"
#include "input_file_temp_dir.h"

#include <gtest/gtest.h>

#include <sys/file.h>

#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace vexa::runner {
namespace {

namespace fs = std::filesystem;

class StudyPartsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        fs::copy_file(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat", dir_ / "road.dat");
    }
    int run(std::vector<std::string> args)
    {
        out_.str("");
        err_.str("");
        return runVexaRun(args, out_, err_);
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
    std::vector<CsvRecord> csv(const std::string& name) const
    {
        std::vector<CsvRecord> records;
        int line = 0, column = 0;
        EXPECT_TRUE(parseCsv(bytes(name), records, line, column)) << name;
        return records;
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

// The road cut's cut ends at cell 7 (145, 32); widths 6 to 30 ft, flat and 4H:1V floors.
std::string ditchStudy(int rocks, const char* extraColumn = nullptr)
{
    std::string study = "input,diameter,rocks,toe-cell,ditch-width,ditch-slope,road-width,"
                        "point-at-shoulder,tag.profile";
    study += extraColumn ? std::string(",") + extraColumn + "\n" : "\n";
    for (const char* slope : {"flat", "4"}) {
        for (const char* width : {"6", "12", "18", "30"})
            study += std::string("road.dat,2,") + std::to_string(rocks) + ",7," + width + "," +
                     slope + ",20,1,P 12+40" + (extraColumn ? ",.7\n" : "\n");
    }
    return study;
}

TEST_F(StudyPartsTest, ACatchmentStudyWithReplicatesGivesTheDesignTableAndChart)
{
    write("ditch.csv", ditchStudy(200));
    ASSERT_EQ(run({"--study", path("ditch.csv"), "--out", path("out"), "--replicates", "8",
                   "--summary-only", "--quiet"}),
              0)
        << err_.str();
    EXPECT_FALSE(fs::exists(dir_ / "out/variant-01-r01.vxa")); // --summary-only
    EXPECT_FALSE(fs::exists(dir_ / "out/variant-01.dat"));

    const std::vector<CsvRecord> summary = csv("out/summary.csv");
    ASSERT_EQ(summary.size(), 9u);
    const std::vector<std::string>& head = summary[0].fields;
    const size_t tag = columnOf(head, "tag.profile");
    const size_t x = columnOf(head, "A.P. 1 X (ft)");
    const size_t passing = columnOf(head, "A.P. 1 Rocks Passing");
    const size_t low = columnOf(head, "A.P. 1 Rocks Passing [5%]");
    const size_t high = columnOf(head, "A.P. 1 Rocks Passing [95%]");
    const size_t streams = columnOf(head, "Streams");
    for (size_t r = 1; r < summary.size(); ++r) {
        const std::vector<std::string>& f = summary[r].fields;
        EXPECT_EQ(f[tag], "P 12+40");
        // The shoulder point sits at the toe's X (145) plus the width.
        EXPECT_DOUBLE_EQ(std::stod(f[x]), 145 + std::stod(f[columnOf(head, "ditch-width")]));
        EXPECT_LE(std::stod(f[low]), std::stod(f[passing]));
        EXPECT_LE(std::stod(f[passing]), std::stod(f[high]));
        EXPECT_LT(std::stod(f[low]), std::stod(f[high])) << "eight replicates with no scatter";
        EXPECT_NE(f[streams].find("xoshiro256**"), std::string::npos);
    }
    // The replicates of different variants run on different streams.
    EXPECT_NE(summary[1].fields[passing], summary[5].fields[passing]);

    const std::vector<CsvRecord> design = csv("out/design.csv");
    ASSERT_EQ(design.size(), 9u); // two groups of four widths
    const std::vector<std::string>& dh = design[0].fields;
    const size_t retained = columnOf(dh, "Retained");
    for (size_t r = 1; r < design.size(); ++r) {
        const std::vector<std::string>& f = design[r].fields;
        EXPECT_EQ(f[columnOf(dh, "Group")], r <= 4 ? "1" : "2");
        EXPECT_EQ(f[columnOf(dh, "Group Settings")], r <= 4 ? "ditch-slope=flat" : "ditch-slope=4");
        // Retained = 1 - passing / released, from the summary's mean.
        const double mean = std::stod(summary[r].fields[passing]);
        EXPECT_NEAR(std::stod(f[retained]), 1 - mean / 200, 1e-12);
        EXPECT_LE(std::stod(f[columnOf(dh, "Retained [5%]")]), std::stod(f[retained]));
        EXPECT_GE(std::stod(f[columnOf(dh, "Retained [95%]")]), std::stod(f[retained]));
    }
    const std::string png = bytes("out/design.png");
    ASSERT_GT(png.size(), 100u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// The README's example: a floor rising towards the road at 4H:1V stops rocks sooner than
// a flat one, so it needs the narrower ditch.
TEST_F(StudyPartsTest, TheCatchmentExampleNeedsANarrowerDitchWithARisingFloor)
{
    ASSERT_EQ(run({"--study", VEXA_EXAMPLES_DIR "/studies/catchment_design.csv", "--out",
                   path("out"), "--replicates", "4", "--summary-only", "--quiet"}),
              0)
        << err_.str();
    const std::vector<CsvRecord> design = csv("out/design.csv");
    ASSERT_EQ(design.size(), 15u); // two floors of seven widths
    const size_t width95 = columnOf(design[0].fields, "Width for 95% Retained");
    const double flat = std::stod(design[1].fields[width95]);
    const double rising = std::stod(design[8].fields[width95]);
    EXPECT_GT(flat, 15);
    EXPECT_LT(flat, 40);
    EXPECT_LT(rising, flat);
}

// With one replicate the program's generator runs, and each variant's files are those of
// the single run of the input file written beside them.
TEST_F(StudyPartsTest, EachShapedVariantGivesTheFilesOfTheSingleRunOfItsWrittenSlope)
{
    write("ditch.csv", ditchStudy(60, "cell3-roughness"));
    ASSERT_EQ(
        run({"--study", path("ditch.csv"), "--out", path("out"), "--replicates", "1", "--quiet"}),
        0)
        << err_.str();
    for (const char* variant : {"variant-01", "variant-08"}) {
        SCOPED_TRACE(variant);
        const std::string dat = std::string("out/") + variant + ".dat";
        ASSERT_EQ(run({path(dat), "--diameter", "2", "--rocks", "60", "--results",
                       path("single.vxa"), "--report", path("single.doc"), "--quiet"}),
                  0)
            << err_.str();
        EXPECT_EQ(bytes(std::string("out/") + variant + "-r01.vxa"), bytes("single.vxa"));
        EXPECT_EQ(bytes(std::string("out/") + variant + "-r01.doc"), bytes("single.doc"));
    }
    // Variant 8: 30 ft at 4H:1V, the toe at (145, 32), a 20 ft road; point 1 at the shoulder.
    const std::string dat = bytes("out/variant-08.dat");
    EXPECT_EQ(dat.substr(0, dat.find("\r\n")).substr(0, 18), "\"U.S.\",9,175,\"\",\"\"");
    EXPECT_NE(dat.find("\r\n.7,.9,.3,55,150,68,110\r\n"), std::string::npos) << dat;
    EXPECT_NE(dat.find("\r\n1,.65,.15,145,32,175,39.5\r\n1,.65,.15,175,39.5,195,39.5\r\n"),
              std::string::npos)
        << dat;
}

TEST_F(StudyPartsTest, ARowThatCannotShapeItsSlopeIsNamedByLineAndColumn)
{
    const struct
    {
        const char* study;
        const char* message;
    } cases[] = {
        {"input,diameter,toe-cell,ditch-width\nroad.dat,2,12,10\n",
         "line 2, column 3 (toe-cell): needs a cell number from 1 to 11, not '12'"},
        {"input,diameter,toe-cell,ditch-width\nroad.dat,2,7,\n",
         "line 2, column 4 (ditch-width): a catchment needs the width of its ditch"},
        {"input,diameter,toe-cell,ditch-width,ditch-slope\nroad.dat,2,7,10,steep\n",
         "line 2, column 5 (ditch-slope): needs H:V of the rising floor (6 for 6H:1V) or flat"},
        {"input,diameter,cell12-normal\nroad.dat,2,.5\n",
         "line 2, column 3 (cell12-normal): the slope has 11 cells, not 12"},
        // The written slope goes through the checks of any input file.
        {"input,diameter,cell2-normal\nroad.dat,2,1.5\n",
         "line 2, column 1 (input): Error: Please make sure the Tangential and Normal "
         "Coefficients are between 0 and 1."},
        // The file's point 1 (150) lies beyond a 2 ft ditch.
        {"input,diameter,toe-cell,ditch-width\nroad.dat,2,7,2\n",
         "line 2, column 1 (input): Error: Analysis Point X-Coordinate 1 is not within the "
         "range"},
        // A design that imports its slope has no input data file to reshape.
        {"input,toe-cell,ditch-width\nimport.toml,2,10\n",
         "line 2, column 1 (input): import.toml imports its slope; the catchment and cell "
         "columns reshape an input data file"},
    };
    write("profile.csv", "x,y\n0,100\n40,80\n80,40\n120,30\n160,30\n");
    write("import.toml", "[slope]\nimport = \"profile.csv\"\n[run]\nrocks = 50\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.study);
        write("bad.csv", c.study);
        // Each refused row leaves a summary that the next study replaces.
        EXPECT_EQ(run({"--study", path("bad.csv"), "--out", path("bad"), "--replace", "--quiet"}),
                  2);
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    }
    write("bad.csv", "input,diameter,tag\nroad.dat,2,x\n");
    EXPECT_EQ(run({"--study", path("bad.csv"), "--out", path("bad"), "--quiet"}), 2);
    EXPECT_NE(err_.str().find("column 3 (tag): unknown column"), std::string::npos) << err_.str();
}

TEST_F(StudyPartsTest, TheOptionsOfAStudysPartsAreRefusedWhereTheyDoNotBelong)
{
    write("s.csv", "input,diameter,replicates\nroad.dat,2,0\n");
    const struct
    {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--study", "S", "--out", "O", "--shard", "0/3"}, "--shard needs K/N, shard K of N"},
        {{"--study", "S", "--out", "O", "--shard", "4/3"}, "--shard needs K/N"},
        {{"--study", "S", "--out", "O", "--shard", "2"}, "--shard needs K/N"},
        {{"--study", "S", "--out", "O", "--replicates", "0"}, "--replicates needs a whole number"},
        {{"road.dat", "--diameter", "2", "--shard", "1/2"}, "are for a study (--study FILE)"},
        {{"--merge", "a", "b"}, "--merge DIR... needs --out DIR"},
        {{"--merge", "a", "--out", "O", "--shard", "1/2"}, "takes the summaries of finished parts"},
        {{"--study", "S", "--out", "O", "--summary-only", "--pdf"}, "so no --pdf"},
        {{"--study", "S", "--out", "O", "--shard", "1/2", "--replace"}, "not with --shard"},
        {{"--study", "S", "--out", "O", "--resume", "--replace"}, "not with --shard or --resume"},
        {{"--merge", "a", "--out", "O", "--replace"}, "takes the summaries of finished parts"},
        {{"--study", "S", "--out", "O"}, "line 2, column 3 (replicates): the replicates need"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = c.args;
        for (std::string& a : args)
            a = a == "S" ? path("s.csv") : a == "O" ? path("out") : a;
        EXPECT_EQ(run(args), 2);
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    }
}

TEST_F(StudyPartsTest, ThreeShardsMergeIntoTheSummaryOfTheWholeStudy)
{
    write("ditch.csv", ditchStudy(100));
    ASSERT_EQ(run({"--study", path("ditch.csv"), "--out", path("whole"), "--replicates", "3",
                   "--summary-only", "--quiet"}),
              0)
        << err_.str();
    for (const char* shard : {"1/3", "2/3", "3/3"}) {
        ASSERT_EQ(run({"--study", path("ditch.csv"), "--out", path("parts"), "--shard", shard,
                       "--replicates", "3", "--summary-only", "--quiet"}),
                  0)
            << err_.str();
    }
    EXPECT_FALSE(fs::exists(dir_ / "parts/summary.csv"));
    ASSERT_EQ(run({"--merge", path("parts"), "--out", path("merged"), "--quiet"}), 0) << err_.str();
    EXPECT_EQ(bytes("merged/summary.csv"), bytes("whole/summary.csv"));
    EXPECT_EQ(bytes("merged/design.csv"), bytes("whole/design.csv"));
}

// The parts name the study file by the SHA-256 of the bytes its reader took in, line ends,
// byte order mark, blank lines and a last line without its end included.
TEST_F(StudyPartsTest, TheStudysHashIsThatOfItsWholeFile)
{
    for (const std::string& study :
         {std::string("input,rocks\nroad.dat,5\n"),
          std::string("\xEF\xBB\xBFinput\r\nroad.dat\r\n"),
          std::string("input\n\n\nroad.dat\r\n\"road\n.dat\"\rroad.dat")}) {
        SCOPED_TRACE(study);
        write("s.csv", study);
        StudyReader reader;
        StudyPlan plan;
        std::string error;
        ASSERT_EQ(readStudyFile(path("s.csv"), reader, plan, error), ExitDone) << error;
        EXPECT_EQ(plan.sha256, sha256Hex(study));
        StudyVariant variant;
        while (reader.next(variant)) {
        }
        EXPECT_EQ(reader.sha256(), plan.sha256); // the second reading, as a study runs
    }
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// The shards of one study write into one folder side by side: they share its lock, which
// a whole study holds alone, and take each other's files for their study's; the files of
// another study there are refused.
TEST_F(StudyPartsTest, ShardsShareTheirFolderWithEachOtherOnly)
{
    write("ditch.csv", ditchStudy(30));
    write("other.csv", ditchStudy(31));
    const std::vector<std::string> shard = {"--study",     path("ditch.csv"), "--out",
                                            path("parts"), "--summary-only",  "--quiet",
                                            "--shard"};
    const auto withShard = [&](const char* k) {
        std::vector<std::string> args = shard;
        args.push_back(k);
        return args;
    };
    fs::create_directories(dir_ / "parts");
    {
        // A fellow shard at work: the folder is shared, not free.
        const int held = ::open(path("parts").c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_EQ(::flock(held, LOCK_SH), 0);
        EXPECT_EQ(run({"--study", path("ditch.csv"), "--out", path("parts"), "--quiet"}), 1);
        EXPECT_NE(err_.str().find("another study is writing into this folder"), std::string::npos)
            << err_.str();
        EXPECT_EQ(run(withShard("1/2")), 0) << err_.str();
        ::close(held);
    }
    {
        // A whole study at work keeps every shard out.
        const int held = ::open(path("parts").c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        EXPECT_EQ(run(withShard("2/2")), 1);
        ::close(held);
    }
    EXPECT_EQ(run(withShard("2/2")), 0) << err_.str();
    {
        const int held = ::open(path("parts").c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_EQ(::flock(held, LOCK_SH), 0);
        EXPECT_EQ(run({"--merge", path("parts"), "--out", path("parts"), "--quiet"}), 1);
        EXPECT_NE(err_.str().find("merge once it has ended"), std::string::npos) << err_.str();
        ::close(held);
    }
    EXPECT_EQ(run({"--merge", path("parts"), "--out", path("merged"), "--quiet"}), 0) << err_.str();

    EXPECT_EQ(run({"--study", path("other.csv"), "--out", path("parts"), "--summary-only",
                   "--shard", "1/2", "--quiet"}),
              2);
    EXPECT_NE(err_.str().find(path("parts") + " holds a study's files already "
                                              "(summary-1-of-2.csv and 1 more), not of this study"),
              std::string::npos)
        << err_.str();
    EXPECT_EQ(
        run({"--study", path("ditch.csv"), "--out", path("parts"), "--summary-only", "--quiet"}),
        2); // a whole study does not add its files to its own shards'
}

TEST_F(StudyPartsTest, TheMergeRefusesAMissingOrDuplicatedRowOrAnotherStudy)
{
    write("ditch.csv", ditchStudy(40));
    for (const char* shard : {"1/2", "2/2"})
        ASSERT_EQ(run({"--study", path("ditch.csv"), "--out", path("a"), "--shard", shard,
                       "--summary-only", "--quiet"}),
                  0)
            << err_.str();
    fs::create_directories(dir_ / "b");
    fs::copy_file(dir_ / "a/summary-1-of-2.csv", dir_ / "b/summary-1-of-2.csv");
    write("other.csv", ditchStudy(41));
    ASSERT_EQ(run({"--study", path("other.csv"), "--out", path("c"), "--shard", "2/2",
                   "--summary-only", "--quiet"}),
              0);
    ASSERT_EQ(run({"--study", path("ditch.csv"), "--out", path("d"), "--shard", "2/2",
                   "--replicates", "2", "--summary-only", "--quiet"}),
              0);
    fs::create_directories(dir_ / "torn");
    const std::string part = bytes("a/summary-2-of-2.csv");
    write("torn/summary-2-of-2.csv", part.substr(0, part.size() - 10));

    const struct
    {
        std::vector<std::string> folders;
        const char* message;
    } cases[] = {
        {{"b"}, "variant 2 of 8 is missing"},
        {{"a", "b"}, " is there twice: in "},
        {{"b", "c"}, "is a part of another study file (SHA-256 "},
        {{"b", "d"}, "is a part run with other --replicates (2 against 0; 0: not given)"},
        {{"b", "torn"}, "its last row was cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = {"--merge"};
        for (const std::string& folder : c.folders)
            args.push_back(path(folder));
        args.insert(args.end(), {"--out", path("merged")});
        EXPECT_EQ(run(args), 2);
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
        EXPECT_FALSE(fs::exists(dir_ / "merged/summary.csv"));
    }
    // A part of the same study resumed under another shard layout is refused too.
    EXPECT_EQ(run({"--study", path("ditch.csv"), "--out", path("b"), "--shard", "1/3", "--resume",
                   "--quiet"}),
              0); // another layout is another file: summary-1-of-3.csv
    fs::copy_file(dir_ / "b/summary-1-of-2.csv", dir_ / "b/summary-1-of-3.csv",
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(run({"--study", path("ditch.csv"), "--out", path("b"), "--shard", "1/3", "--resume",
                   "--quiet"}),
              2);
    EXPECT_NE(err_.str().find("summary-1-of-3.csv: is a part of shard 1 of 2; run without "
                              "--resume to start it again"),
              std::string::npos)
        << err_.str();
}

// The built program killed in the middle of a shard, then resumed: the summary is that
// of an unbroken run.
TEST_F(StudyPartsTest, AResumedShardAfterAKillFinishesWithTheUnbrokenSummary)
{
    std::string study = "input,diameter,rocks,seed\n";
    for (int k = 0; k < 40; ++k)
        study += "road.dat,2,3000," + std::to_string(100 + k) + "\n";
    write("long.csv", study);
    ASSERT_EQ(
        run({"--study", path("long.csv"), "--out", path("unbroken"), "--summary-only", "--quiet"}),
        0);

    const std::string program = vexa::testing::builtProgram("vexa-run");
    std::vector<std::string> args = {program, "--study",        path("long.csv"),
                                     "--out", path("killed"),   "--jobs",
                                     "1",     "--summary-only", "--quiet"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    // Kill it once a few rows are in its part and before it has finished.
    const fs::path part = dir_ / "killed/summary-1-of-1.csv";
    size_t rows = 0;
    for (int wait = 0; wait < 2000 && rows < 4; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::string text;
        if (readWholeFile(part.string(), text).ok())
            rows = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the study finished before it was killed";
    EXPECT_FALSE(fs::exists(dir_ / "killed/summary.csv"));
    EXPECT_EQ(
        run({"--study", path("long.csv"), "--out", path("killed"), "--summary-only", "--quiet"}),
        2);
    EXPECT_NE(err_.str().find("or --resume to go on with this study"), std::string::npos)
        << err_.str();

    ASSERT_EQ(run({"--study", path("long.csv"), "--out", path("killed"), "--summary-only",
                   "--resume", "--quiet"}),
              0)
        << err_.str();
    EXPECT_EQ(bytes("killed/summary.csv"), bytes("unbroken/summary.csv"));
}

} // namespace
} // namespace vexa::runner
