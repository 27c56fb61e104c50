// What vexa-run does with the files it is told to write: an empty name is refused, a
// failed write names the file with the system's message and the operating system's
// reason, and with two files a failure on either leaves both old files as they were.
#include "app/runner/runner.h"
#include "input_file_temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

namespace vexa::runner {
namespace {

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

} // namespace
} // namespace vexa::runner
