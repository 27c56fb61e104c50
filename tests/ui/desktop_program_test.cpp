// The built desktop program in a process of its own, started as a user's shell would
// leave it (SIGXFSZ at its default disposition), on the offscreen platform.
#include "core/built_program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace vexa::testing {
namespace {

// The set of ignored signals of a process, from /proc (SigIgn, hexadecimal); nothing
// once it has ended.
std::optional<unsigned long long> ignoredSignals(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigIgn:", 0) == 0)
            return std::stoull(line.substr(7), nullptr, 16);
    }
    return std::nullopt;
}

// A save under ulimit -f must fail with the save error rather than kill the program and
// lose the changes: the program ignores SIGXFSZ from its start.
TEST(DesktopProgram, IgnoresTheFileSizeSignal)
{
    ChildSetup setup;
    setup.environment = {"QT_QPA_PLATFORM=offscreen"};
    const StartedChild child = startChild(builtProgram("vexa"), {}, setup);
    ASSERT_GE(child.pid, 0);
    const unsigned long long bit = 1ULL << (SIGXFSZ - 1);
    bool ignored = false;
    bool running = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ignored && running && std::chrono::steady_clock::now() < deadline) {
        const auto mask = ignoredSignals(child.pid);
        running = mask.has_value();
        ignored = running && (*mask & bit) != 0;
        if (!ignored)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child.pid, SIGTERM);
    const ChildOutcome end = finishChild(child);
    EXPECT_TRUE(ignored) << "vexa did not ignore SIGXFSZ; its standard error: " << end.err;
}

} // namespace
} // namespace vexa::testing
