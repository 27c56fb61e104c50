// What vexa-run does with the files it is told to write: an empty name is refused, a
// failed write names the file with the system's message and the operating system's
// reason, with two files a failure on either leaves both old files as they were, the CSV
// tables are one set, an end while writing writes nothing, two names for one file are
// caught before either exists, and names up to the system's limit are written.
#include "app/runner/runner.h"
#include "app/runner/runner_road.h"
#include "hardening_failing_disk.h"
#include "input_file_temp_dir.h"
#include "io/data_export.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace vexa::runner {
namespace {

namespace fs = std::filesystem;
using vexa::testing::getBytes;
using vexa::testing::putBytes;
using vexa::testing::TempDir;

// Checks how runVexaRun reports and survives outputs it cannot write. The tests call it with a
// short fixed run plus the output options of each case, then compare the exit status and the error
// text, and look into a temporary folder for what was left there. Directories, a plain file used
// as a folder, and FIFOs provoke the failures, so no special privileges are needed. A folder is
// made afresh for each case wherever leftovers would matter.
const std::string kExample = VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat";

struct RunOutcome
{
    int status = -1;
    std::string err;
};

// Puts the example and a quiet run of five rocks ahead of the given options, so a case lists only
// its outputs. The standard output text is dropped; just the status and the error text are
// returned.
RunOutcome runWith(std::vector<std::string> options)
{
    std::vector<std::string> args = {kExample, "--diameter", "2", "--rocks", "5", "--quiet"};
    args.insert(args.end(), options.begin(), options.end());
    std::ostringstream out, err;
    RunOutcome run;
    run.status = runVexaRun(args, out, err, RunnerEnvironment{});
    run.err = err.str();
    return run;
}

TEST(RunnerOutputs, AnEmptyOutputNameIsARefusedOption)
{
    // Both spellings, --results= and a separate empty argument, must give the same message. In the
    // last case a good results name beside the empty report name must not lead to a file being
    // written.
    const struct
    {
        std::vector<std::string> options;
        const char* line;
    } cases[] = {
        {{"--results="}, "vexa-run: option --results needs a file name, not an empty one\n"},
        {{"--results", ""}, "vexa-run: option --results needs a file name, not an empty one\n"},
        {{"--report="}, "vexa-run: option --report needs a file name, not an empty one\n"},
        {{"--report", "", "--results", "x.vxa"},
         "vexa-run: option --report needs a file name, not an empty one\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TempDir dir;
        std::vector<std::string> options = c.options;
        // The table is built before the case's temporary folder exists, so x.vxa stands in it as a
        // bare name and gets its full path here.
        for (std::string& o : options) {
            if (o == "x.vxa")
                o = dir.file(o);
        }
        const RunOutcome run = runWith(options);
        EXPECT_EQ(run.status, ExitRefused);
        // Only the first line is compared, its line feed included. If there is none, npos + 1
        // wraps to 0, the text is empty, and the comparison fails as it should.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), c.line);
        EXPECT_EQ(dir.listing(), "") << "nothing is written";
    }
}

// Each failure: the title and message of the table, the reason, then the file.
TEST(RunnerOutputs, AFailedWriteSaysWhyAfterTheSystemsMessage)
{
    TempDir dir;
    putBytes(dir.file("plain"), "a file, not a folder");
    ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0755), 0);
    // Opening a FIFO for writing normally blocks until a reader comes, and none ever does here.
    // The runner therefore has to recognise the pipe without waiting on it, or this test would
    // hang.
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0666), 0);
    const struct
    {
        std::vector<std::string> options;
        std::string target;
        const char* message;
    } cases[] = {
        {{"--results", dir.file("no/such/road.vxa")},
         dir.file("no/such/road.vxa"),
         "Save Error: Cannot Proceed: No such file or directory"},
        {{"--report", dir.file("plain/road.doc")},
         dir.file("plain/road.doc"),
         "Save Error: Cannot Proceed: Not a directory"},
        {{"--results", dir.file("folder")},
         dir.file("folder"),
         "Save Error: Cannot Proceed: a directory, not a regular file"},
        {{"--report", dir.file("pipe")},
         dir.file("pipe"),
         "Save Error: Cannot Proceed: a FIFO, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const RunOutcome run = runWith(c.options);
        EXPECT_EQ(run.status, ExitFileError);
        EXPECT_EQ(run.err, std::string("vexa-run: ") + c.message + "\n  (help topic 190; " +
                               c.target + ")\n");
    }

    // runWith always puts the example first, so a missing input needs a direct call. It has a
    // title and help topic of its own, 10 where a failed save has 190.
    std::ostringstream out, err;
    EXPECT_EQ(runVexaRun({dir.file("missing.dat"), "--diameter", "2"}, out, err, {}),
              ExitFileError);
    EXPECT_EQ(err.str(), "vexa-run: File Error: File Not Found: No such file or directory\n"
                         "  (help topic 10; " +
                             dir.file("missing.dat") + ")\n");
}

// Both files are written before either is replaced: whichever one fails, both old files
// stay.
TEST(RunnerOutputs, WithTwoFilesAFailureOnEitherKeepsBothOldFiles)
{
    for (const bool resultsFails : {false, true}) {
        SCOPED_TRACE(resultsFails ? "results fails" : "report fails");
        TempDir dir;
        const std::string results = dir.file("road.vxa");
        const std::string report = dir.file("road.doc");
        putBytes(resultsFails ? report : results, "the old file");
        // The FIFO takes the place of the file that is to fail. With resultsFails false, road.vxa
        // holds the old text and road.doc is the pipe; with true they change places, so the order
        // in which the two are saved cannot hide a loss.
        ASSERT_EQ(::mkfifo((resultsFails ? results : report).c_str(), 0666), 0);

        const RunOutcome run = runWith({"--results", results, "--report", report});
        EXPECT_EQ(run.status, ExitFileError);
        EXPECT_NE(run.err.find(resultsFails ? results : report), std::string::npos) << run.err;
        EXPECT_EQ(getBytes(resultsFails ? report : results), "the old file");
        // The file that could be written must not leave its temporary copy behind when the other
        // one fails.
        EXPECT_EQ(dir.listing().find(".tmp-"), std::string::npos) << dir.listing();
    }
}

// Two names for one new file are caught before anything is written, whichever way the
// second is spelt: relative, with "." or "..", or through a link to the folder.
TEST(RunnerOutputs, TwoNamesForOneNewFileAreRefusedBeforeAnythingIsWritten)
{
    TempDir dir;
    fs::create_directories(dir.file("real"));
    fs::create_directory_symlink(dir.file("real"), dir.file("link"));
    const fs::path cwd = fs::current_path();
    fs::current_path(dir.path());
    const struct
    {
        std::vector<std::string> options;
        const char* message;
    } cases[] = {
        {{"--results", "a", "--report", "./a"}, "--results and --report name the same file"},
        {{"--results", "a", "--json", "./a"}, "--json names the input file or another output"},
        {{"--results", "real/../a", "--report", dir.file("a")}, "name the same file"},
        {{"--results", "link/a", "--report", "real/a"}, "name the same file"},
        {{"--csv", "d", "--json", "d/statistics.csv"}, "a table of --csv names"},
        {{"--csv", "link", "--results", "real/./runout.csv"}, "a table of --csv names"},
        {{"--csv", "d", "--report", "d/rocks.csv"}, "a table of --csv names"},
        {{"--csv", "d", "--rocks-csv", "d/runout-curve.csv"}, "a table of --csv names"},
        {{"--results", kExample.substr(0, kExample.rfind('/')) + "/../examples/" +
                           kExample.substr(kExample.rfind('/') + 1)},
         "--results names the input file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const RunOutcome run = runWith(c.options);
        EXPECT_EQ(run.status, ExitRefused);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    const std::string listing = dir.listing();
    fs::current_path(cwd);
    EXPECT_FALSE(fs::exists(dir.file("a")));
    EXPECT_FALSE(fs::exists(dir.file("d")));
    EXPECT_TRUE(fs::is_empty(dir.file("real"))) << listing;
}

// An end asked for while the files are written (a signal then) still writes nothing: the
// prepared files are removed and the old ones stay.
TEST(RunnerOutputs, AnEndWhileWritingKeepsTheOldFiles)
{
    TempDir dir;
    RunnerOptions options;
    options.input = kExample;
    options.setting(RunSetting::Diameter) = "2";
    options.resultsPath = dir.file("road.vxa");
    options.reportPath = dir.file("road.doc");
    putBytes(options.resultsPath, "old results");
    putBytes(options.reportPath, "old report");
    std::atomic<bool> ended{false};
    RunnerEnvironment environment;
    environment.interrupted = &ended;
    std::ostringstream err;
    RunnerRun run;
    openCheckAndRun(options, err, environment, run);
    ASSERT_EQ(run.status, ExitDone) << err.str();
    ended = true;
    EXPECT_EQ(writeRunOutputs(options, run, err), ExitInterrupted);
    EXPECT_NE(err.str().find("nothing was written"), std::string::npos) << err.str();
    EXPECT_EQ(getBytes(options.resultsPath), "old results");
    EXPECT_EQ(getBytes(options.reportPath), "old report");
    EXPECT_EQ(dir.listing().find(".tmp-"), std::string::npos) << dir.listing();
}

// The temporary name keeps within the folder's name limit, so every name the system
// allows can be written.
TEST(RunnerOutputs, NamesUpToTheLimitAreWritten)
{
    TempDir dir;
    for (const size_t length : {size_t{245}, size_t{250}, size_t{255}}) {
        SCOPED_TRACE(length);
        const std::string results = dir.file(std::string(length - 4, 'r') + ".vxa");
        const std::string report = dir.file(std::string(length - 4, 'd') + ".doc");
        const RunOutcome run = runWith({"--results", results, "--report", report});
        EXPECT_EQ(run.status, ExitDone) << run.err;
        EXPECT_TRUE(fs::is_regular_file(results));
        EXPECT_TRUE(fs::is_regular_file(report));
    }
    EXPECT_EQ(dir.listing().find(".tmp-"), std::string::npos) << dir.listing();
}

// The CSV tables are one set: a disk that refuses one table keeps every old table and
// gains no new one. Under the file-size limit the small table fits and the large one
// does not.
TEST(RunnerOutputs, TheCsvTablesAreReplacedAllOrNone)
{
    TempDir dir;
    const auto table = [](const char* name, size_t rows) {
        DataTable t;
        t.name = name;
        t.columns = {"X (ft)", "Rocks"};
        for (size_t r = 0; r < rows; ++r)
            t.rows.push_back({DataCell::number(static_cast<int>(r)), DataCell::number(7)});
        return t;
    };
    const std::vector<DataTable> tables = {table("statistics", 2), table("along-slope", 400),
                                           table("runout", 2)};
    const std::string folder = dir.path().string();
    for (const auto refusal :
         {vexa::testing::DiskRefusal::FileSizeLimit, vexa::testing::DiskRefusal::DiskFull}) {
        const vexa::testing::RefusedWrite written = vexa::testing::writeOnRefusingDisk(
            refusal, folder, "along-slope.csv", "From X,To X\r\n1,2\r\n",
            [&] { return writeCsvTables(folder, tables).outcome; });
        if (!written.arranged)
            continue; // no mount namespace here for a full disk
        EXPECT_FALSE(written.reportedOk);
        EXPECT_TRUE(written.oldFileIntact);
        EXPECT_TRUE(written.folderHoldsOnlyTheOldFile) << "a new table beside the old ones";
    }
}

} // namespace
} // namespace vexa::runner
