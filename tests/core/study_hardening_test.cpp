// The built vexa-run on hostile studies, in a child process with a timeout and its peak
// memory measured: study files that are special files, huge, long-lined, with a byte
// order mark or NUL bytes; two studies into one folder; and SIGINT, SIGTERM and SIGHUP
// during a run and a study, which end it without leaving a file behind.
#include "built_program.h"
#include "input_file_temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using vexa::testing::builtProgram;
using vexa::testing::ChildOutcome;
using vexa::testing::ChildSetup;
using vexa::testing::getBytes;
using vexa::testing::putBytes;
using vexa::testing::putRepeated;
using vexa::testing::TempDir;

ChildOutcome vexaRun(const std::vector<std::string>& args)
{
    ChildSetup setup;
    setup.timeoutSeconds = 60;
    return vexa::testing::runChild(builtProgram("vexa-run"), args, setup);
}

// Every temporary file a write leaves while it is unfinished.
std::vector<std::string> leftovers(const fs::path& folder)
{
    std::vector<std::string> found;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp-") != std::string::npos)
            found.push_back(name);
    }
    return found;
}

// 999 cells of 100 ft down an even slope: 32767 rocks take many seconds, so that a
// signal sent soon after the start comes in the middle of the run.
std::string longSlope()
{
    const int n = 999;
    std::string bytes = "\"U.S.\"," + std::to_string(n) + ",50,\"\",\"\"," +
                        std::to_string(n * 50 - 40) + "," + std::to_string(n * 50 - 30) +
                        ",\"long slope\"\r\n";
    for (int i = 0; i < n; ++i)
        bytes += ".5,.9,.3," + std::to_string(i * 100) + "," + std::to_string((n - i) * 50) + "," +
                 std::to_string((i + 1) * 100) + "," + std::to_string((n - i - 1) * 50) + "\r\n";
    return bytes;
}

class StudyHardening : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        fs::copy_file(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat", dir_.file("road.dat"));
        putBytes(dir_.file("long.dat"), longSlope());
    }
    TempDir dir_;
};

TEST_F(StudyHardening, AStudyFileIsReadWithinBoundsAndInLittleMemory)
{
    const std::string fifo = dir_.file("pipe.csv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    putRepeated(dir_.file("line-ends.csv"), "input\n", "\n", 200u << 20);
    putRepeated(dir_.file("long-line.csv"), "input\nroad.dat,", "x", 100u << 20);
    putBytes(dir_.file("zeros.csv"), "input\n");
    ASSERT_EQ(::truncate(dir_.file("zeros.csv").c_str(), off_t{600} << 20), 0);
    putBytes(dir_.file("mark.csv"), "\xEF\xBB\xBFinput,rocks,diameter\nroad.dat,5,1\n");
    const char nulCell[] = "input,rocks,diameter\nroad.dat,5,1\nroad.dat,5\0,1\n";
    putBytes(dir_.file("nul.csv"), std::string(nulCell, sizeof nulCell - 1));
    const char nulName[] = "input,ro\0cks\nroad.dat,5\n";
    putBytes(dir_.file("nul-header.csv"), std::string(nulName, sizeof nulName - 1));

    const std::string bounds = ": the study passes its bounds";
    const struct
    {
        std::string study;
        int exit;
        std::string message; // empty: none
    } cases[] = {
        {fifo, 1, fifo + ": There is an error in your file. (a FIFO, not a regular file)"},
        {"/dev/zero", 1, "/dev/zero: There is an error in your file. (a character device"},
        {"/dev/stdin", 1, "not a regular file"},
        {dir_.path().string(), 1, "(a directory, not a regular file)"},
        {dir_.file("line-ends.csv"), 2, "the study has no rows below its header"},
        {dir_.file("long-line.csv"), 1, dir_.file("long-line.csv") + ", line 2" + bounds},
        {dir_.file("zeros.csv"), 1, ", line 2" + bounds},
        {dir_.file("mark.csv"), 0, ""},
        {dir_.file("nul.csv"), 2, ", line 3, column 2 (rocks): the cell holds a NUL byte"},
        {dir_.file("nul-header.csv"), 2, "line 1, column 2: the name holds a NUL byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.study);
        const std::string out = dir_.file("out-" + fs::path(c.study).filename().string());
        const ChildOutcome end = vexaRun({"--study", c.study, "--out", out, "--quiet"});
        EXPECT_FALSE(end.timedOut) << "vexa-run blocked";
        EXPECT_EQ(end.exitCode, c.exit) << end.err;
        if (!c.message.empty()) {
            EXPECT_NE(end.err.find(c.message), std::string::npos) << end.err;
        }
        // The study held in memory would pass this many times over.
        EXPECT_LT(end.peakKilobytes, 60 * 1024);
        std::cout << "[ peak     ] " << c.study << ": " << end.peakKilobytes << " kB\n";
    }
    // The mark is not part of the first column's name; a NUL reaches no summary.
    EXPECT_NE(getBytes(dir_.file("out-mark.csv/summary.csv")).find(",done,"), std::string::npos);
    const std::string summary = getBytes(dir_.file("out-nul.csv/summary.csv"));
    EXPECT_EQ(summary.find('\0'), std::string::npos);
    EXPECT_NE(summary.find("failed: line 3, column 2 (rocks)"), std::string::npos);
    ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
}

TEST_F(StudyHardening, TwoStudiesNeverMixTheirFilesInOneFolder)
{
    putBytes(dir_.file("big.csv"), "input,rocks,diameter\nlong.dat,1000,3\nlong.dat,1000,3\n"
                                   "long.dat,1000,3\nlong.dat,1000,3\n");
    putBytes(dir_.file("small.csv"), "input,rocks,diameter\nroad.dat,20,1\n");
    const std::string out = dir_.file("out");
    ChildSetup setup;
    setup.timeoutSeconds = 120;
    const auto first = vexa::testing::startChild(
        builtProgram("vexa-run"), {"--study", dir_.file("big.csv"), "--out", out, "--jobs", "1"},
        setup);
    // The first study holds the folder once it made it.
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const ChildOutcome second = vexaRun({"--study", dir_.file("small.csv"), "--out", out});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find(out + ": another study is writing into this folder"),
              std::string::npos)
        << second.err;
    const ChildOutcome firstEnd = vexa::testing::finishChild(first);
    ASSERT_EQ(firstEnd.exitCode, 0) << firstEnd.err;

    // Afterwards its files are refused unless they may be replaced; then none stays.
    const ChildOutcome refused = vexaRun({"--study", dir_.file("small.csv"), "--out", out});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find(out + " holds a study's files already (summary.csv and 8 more); "
                                     "give --replace to remove them first"),
              std::string::npos)
        << refused.err;
    EXPECT_TRUE(fs::exists(out + "/variant-04.vxa"));
    const ChildOutcome replaced =
        vexaRun({"--study", dir_.file("small.csv"), "--out", out, "--replace"});
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(out))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"summary.csv", "variant-01.doc", "variant-01.vxa"}));
}

// A run and a study ended by each signal: exit 130, the message, nothing written and no
// temporary file left.
TEST_F(StudyHardening, EverySignalThatEndsARunLeavesNothingBehind)
{
    putBytes(dir_.file("study.csv"), "input,rocks,diameter\nlong.dat,32767,3\nlong.dat,32767,3\n"
                                     "long.dat,32767,3\nlong.dat,32767,3\n");
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        for (const bool study : {false, true}) {
            SCOPED_TRACE(std::string(strsignal(signal)) + (study ? ", study" : ", run"));
            const std::string out = dir_.file("out-" + std::to_string(signal) + (study ? "s" : ""));
            fs::create_directories(out);
            std::vector<std::string> args = {dir_.file("long.dat"), "--rocks",  "32767",
                                             "--diameter",          "3",        "--results",
                                             out + "/road.vxa",     "--report", out + "/road.doc"};
            if (study)
                args = {"--study", dir_.file("study.csv"), "--out", out, "--jobs", "2"};
            ChildSetup setup;
            setup.timeoutSeconds = 120;
            const auto child = vexa::testing::startChild(builtProgram("vexa-run"), args, setup);
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            ::kill(child.pid, signal);
            const ChildOutcome end = vexa::testing::finishChild(child);
            EXPECT_TRUE(end.exited) << "ended by signal " << end.termSignal;
            EXPECT_EQ(end.exitCode, 130) << end.err;
            EXPECT_NE(end.err.find(study ? "the study was ended" : "nothing was written"),
                      std::string::npos)
                << end.err;
            EXPECT_TRUE(leftovers(out).empty()) << leftovers(out).front();
            EXPECT_FALSE(fs::exists(out + (study ? "/summary.csv" : "/road.vxa")));
        }
    }
}

} // namespace
