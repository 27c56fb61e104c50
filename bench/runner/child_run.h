// A whole vexa-run command line run in a child process, so that the peak resident size
// measured is that run's own.
#pragma once

#include "app/runner/runner.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

// The child's peak resident size in MB, or -1 when it failed.
inline double runInChild(const std::vector<std::string>& args)
{
    const pid_t child = fork();
    if (child == 0) {
        std::ostringstream out, err;
        _exit(vexa::runner::runVexaRun(args, out, err) == vexa::runner::ExitDone ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kB on Linux
}
