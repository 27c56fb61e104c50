// The built vexa-run on special files and hostile sizes as its input, each in a child
// process with a timeout, so that a read that blocks fails its case instead of hanging
// the test. The child's peak memory is measured and kept generously small.
#include "input_file_temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using vexa::testing::getBytes;
using vexa::testing::putBytes;
using vexa::testing::putRepeated;
using vexa::testing::TempDir;

extern char** environ;

namespace {

struct ChildEnd
{
    bool timedOut = false;
    int exitStatus = -1;
    long peakKilobytes = 0;
    std::string err;
};

// Runs vexa-run on input with its standard error in a file; kills it after 30 s.
ChildEnd runVexaRun(const std::string& input, const TempDir& dir)
{
    const std::string program = VEXA_BINARY_DIR "/src/app/vexa-run";
    const std::string errPath = dir.file("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {program, input, "--diameter", "1", "--rocks", "1"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ChildEnd end;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return end;
    }
    int status = 0;
    struct rusage usage = {};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (::wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            end.timedOut = true;
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    end.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    end.peakKilobytes = usage.ru_maxrss;
    end.err = getBytes(errPath);
    return end;
}

} // namespace

TEST(RunnerSpecialInput, EndsWithTheFilesErrorQuicklyAndInLittleMemory)
{
    TempDir dir;
    const std::string fifo = dir.file("pipe.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    putRepeated(dir.file("bomb.dat"), "", "\r\n", 100u << 20);
    putBytes(dir.file("zeros.dat"), "");
    ASSERT_EQ(::truncate(dir.file("zeros.dat").c_str(), off_t{100} << 20), 0);
    putRepeated(dir.file("units.dat"), "2,25,100,110\r\n", "\"U\"\r\n", 100u << 20);

    const std::string errorInFile = "vexa-run: File Error: There is an error in your file.\n"
                                    "  (help topic 70; ";
    const auto notAFile = [](const std::string& what) {
        return "vexa-run: File Error: There is an error in your file. " + what +
               ", not a regular file\n  (help topic 70; ";
    };
    const struct
    {
        std::string input;
        std::string message;
    } cases[] = {
        {fifo, notAFile("A FIFO")},
        {"/dev/zero", notAFile("A character device")},
        {dir.path().string(), notAFile("A directory")},
        {dir.file("bomb.dat"),
         "vexa-run: File Error: This file is not compatible with VEXA.\n  (help topic 80; "},
        {dir.file("zeros.dat"), errorInFile},
        {dir.file("units.dat"), errorInFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const ChildEnd end = runVexaRun(c.input, dir);
        EXPECT_FALSE(end.timedOut) << "vexa-run blocked";
        EXPECT_EQ(end.exitStatus, 1);
        EXPECT_EQ(end.err.rfind(c.message, 0), 0u) << end.err;
        // A whole file of 100 MB in memory would pass this many times over.
        EXPECT_LT(end.peakKilobytes, 60 * 1024);
        std::cout << "[ peak     ] " << c.input << ": " << end.peakKilobytes << " kB\n";
    }
    if (::access(fifo.c_str(), F_OK) == 0)
        ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
}

// A file cut short is refused with the line where reading stopped and what was expected.
TEST(RunnerSpecialInput, ACutFileSaysWhereReadingStopped)
{
    TempDir dir;
    putBytes(dir.file("cut.dat"), "\"U.S.\",2,25,\"\",\"\",100,110,\"x\"\r\n"
                                  ".5,.9,.8,0,120,50,90\r\n.3,.85,.75,50");
    const ChildEnd end = runVexaRun(dir.file("cut.dat"), dir);
    EXPECT_EQ(end.exitStatus, 1);
    EXPECT_EQ(end.err.rfind("vexa-run: File Error: There is an error in your file.\n", 0), 0u)
        << end.err;
    EXPECT_NE(end.err.find("\n  Reading stopped at line 3. Expected there: cell 2 as seven numbers "
                           "separated by commas.\n"),
              std::string::npos)
        << end.err;
}
