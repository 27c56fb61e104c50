// The built vexa-run in a process of its own, where the test program's own signal
// dispositions and privileges cannot hide what a user's shell would see.
#include "built_program.h"
#include "input_file_temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vexa::testing {
namespace {

const std::string kExample = VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat";
constexpr uid_t kNobody = 65534;

std::vector<std::string> runArgs(const std::string& input, std::vector<std::string> outputs)
{
    std::vector<std::string> args = {input, "--diameter", "2", "--rocks", "5", "--quiet"};
    args.insert(args.end(), outputs.begin(), outputs.end());
    return args;
}

// Under ulimit -f the default SIGXFSZ would kill the program mid-save and leave its
// temporary file; the program ignores it, so the write fails with EFBIG instead.
TEST(RunnerProgram, AFileSizeLimitGivesTheSaveErrorAndKeepsTheOldFiles)
{
    const struct
    {
        const char* name;
        bool results;
        bool report;
    } cases[] = {
        {"results", true, false},
        {"report", false, true},
        {"both", true, true},
    };
    const std::string old = "an old file of 30 bytes\r\n....";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::vector<std::string> outputs;
        if (c.results)
            outputs.insert(outputs.end(), {"--results", dir.file("road.vxa")});
        if (c.report)
            outputs.insert(outputs.end(), {"--report", dir.file("road.doc")});
        for (size_t i = 1; i < outputs.size(); i += 2)
            putBytes(outputs[i], old);

        ChildSetup setup;
        setup.fileSizeLimit = 200; // the old files fit; no results file or report does
        const ChildOutcome run =
            runChild(builtProgram("vexa-run"), runArgs(kExample, outputs), setup);
        ASSERT_TRUE(run.started);
        ASSERT_TRUE(run.exited) << "ended by signal " << run.termSignal;
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find("vexa-run: Save Error: Cannot Proceed: File too large\n"),
                  std::string::npos)
            << run.err;
        for (size_t i = 1; i < outputs.size(); i += 2)
            EXPECT_EQ(getBytes(outputs[i]), old) << outputs[i];
        EXPECT_EQ(dir.listing().find(".tmp-"), std::string::npos) << dir.listing();
    }
}

// Root may write anywhere, so the refusals are shown to an unprivileged user.
TEST(RunnerProgram, APermissionFailureSaysPermissionDenied)
{
    ASSERT_EQ(::geteuid(), 0u) << "needs root to run as another user";
    TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    const std::string input = dir.file("slope.dat");
    std::filesystem::copy_file(kExample, input);
    // The build tree may lie where that user cannot reach (under /root): run a copy.
    const std::string program = dir.file("vexa-run");
    std::filesystem::copy_file(builtProgram("vexa-run"), program);
    ::chmod(program.c_str(), 0755);
    const std::string shared = dir.file("shared");
    std::filesystem::create_directory(shared);
    ::chmod(shared.c_str(), 0777);
    const std::string readOnly = shared + "/road.vxa";
    putBytes(readOnly, "root's file");
    ::chmod(readOnly.c_str(), 0644);

    const std::string secret = dir.file("secret.dat");
    std::filesystem::copy_file(kExample, secret);
    ::chmod(secret.c_str(), 0600);

    const struct
    {
        std::string input;
        std::vector<std::string> outputs;
        std::string expected;
    } cases[] = {
        {input, // a folder not ours
         {"--results", dir.file("road.vxa")},
         "vexa-run: Save Error: Cannot Proceed: Permission denied\n  (help topic 190; " +
             dir.file("road.vxa") + ")\n"},
        {input, // a file not ours
         {"--results", readOnly},
         "vexa-run: Save Error: Cannot Proceed: Permission denied\n  (help topic 190; " + readOnly +
             ")\n"},
        {secret, // an input we may not read
         {},
         "vexa-run: File Error: There is an error in your file. Permission denied\n"
         "  (help topic 70; " +
             secret + ")\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        ChildSetup setup;
        setup.user = kNobody;
        const ChildOutcome run = runChild(program, runArgs(c.input, c.outputs), setup);
        ASSERT_TRUE(run.exited) << "ended by signal " << run.termSignal;
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_EQ(run.err, c.expected);
    }
    EXPECT_EQ(getBytes(readOnly), "root's file");
    EXPECT_FALSE(std::filesystem::exists(dir.file("road.vxa")));
}

} // namespace
} // namespace vexa::testing
