// Runs a built program of this tree in a child process set up as a user's shell might
// leave it: SIGXFSZ at its default disposition, optionally a file-size limit
// (ulimit -f), another user or a timeout, and collects its exit, its standard error and
// its peak memory.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace vexa::testing {

struct ChildSetup
{
    rlim_t fileSizeLimit = RLIM_INFINITY; // bytes
    uid_t user = 0;                       // 0: stay as we are; else setgid/setuid to it
    std::vector<std::string> environment; // added as NAME=VALUE
    int timeoutSeconds = 0;               // > 0: killed when it runs longer
};

struct ChildOutcome
{
    bool started = false;
    bool exited = false; // false: ended by a signal (termSignal)
    int exitCode = -1;
    int termSignal = 0;
    bool timedOut = false;
    long peakKilobytes = 0; // the child's peak resident memory
    std::string err;
};

inline std::string builtProgram(const std::string& name)
{
    return std::string(VEXA_BINARY_DIR "/src/app/") + name;
}

struct StartedChild
{
    pid_t pid = -1;
    int errFd = -1; // read end of the child's standard error
    int timeoutSeconds = 0;
};

// Starts program with args. Only async-signal-safe calls between fork and exec.
inline StartedChild startChild(const std::string& program, const std::vector<std::string>& args,
                               const ChildSetup& setup = {})
{
    std::vector<std::string> words = {program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = setup.environment;
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    for (char** e = environ; *e != nullptr; ++e)
        envp.push_back(*e);
    envp.push_back(nullptr);

    StartedChild started;
    int fds[2];
    if (::pipe(fds) != 0)
        return started;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        const struct rlimit limit = {setup.fileSizeLimit, setup.fileSizeLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(120);
        if (setup.user != 0 && (::setgid(setup.user) != 0 || ::setuid(setup.user) != 0))
            ::_exit(121);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[0]);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(122);
    }
    ::close(fds[1]);
    if (child < 0) {
        ::close(fds[0]);
        return started;
    }
    started.pid = child;
    started.errFd = fds[0];
    started.timeoutSeconds = setup.timeoutSeconds;
    return started;
}

// Reads the child's standard error to its end and waits for it; one that outlives its
// timeout is killed.
inline ChildOutcome finishChild(const StartedChild& child)
{
    ChildOutcome outcome;
    if (child.pid < 0)
        return outcome;
    outcome.started = true;
    const long deadline = child.timeoutSeconds > 0 ? child.timeoutSeconds * 1000L : -1;
    long waited = 0;
    char buffer[4096];
    for (;;) {
        struct pollfd ready = {child.errFd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, deadline < 0 ? -1 : 100);
        if (polled == 0) {
            waited += 100;
            if (waited > deadline) {
                outcome.timedOut = true;
                ::kill(child.pid, SIGKILL);
                break;
            }
            continue;
        }
        const ssize_t got = ::read(child.errFd, buffer, sizeof buffer);
        if (got > 0)
            outcome.err.append(buffer, static_cast<size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(child.errFd);
    int status = 0;
    struct rusage usage = {};
    ::wait4(child.pid, &status, 0, &usage);
    outcome.exited = WIFEXITED(status);
    outcome.exitCode = outcome.exited ? WEXITSTATUS(status) : -1;
    outcome.termSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    outcome.peakKilobytes = usage.ru_maxrss;
    return outcome;
}

inline ChildOutcome runChild(const std::string& program, const std::vector<std::string>& args,
                             const ChildSetup& setup = {})
{
    return finishChild(startChild(program, args, setup));
}

} // namespace vexa::testing
