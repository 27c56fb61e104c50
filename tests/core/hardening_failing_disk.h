// Saving over an old file on a disk that refuses the write. The write runs in a child
// process, so that neither the limit nor the mount touches the test program: either a
// file-size limit (RLIMIT_FSIZE, which fails even root's writes with EFBIG), or a full
// file system (a small tmpfs mounted over the folder in a mount namespace of the
// child's own, which vanishes with it). The child checks the old file and the folder
// itself and reports back through a pipe.
#pragma once

#include "io/file_errors.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace vexa::testing {

enum class DiskRefusal { FileSizeLimit, DiskFull };

struct RefusedWrite
{
    bool arranged = false;   // false: this machine cannot make the disk full (no mounts)
    bool reportedOk = false; // the writer said it succeeded
    FileCondition condition = FileCondition::None;
    bool oldFileIntact = false;
    bool folderHoldsOnlyTheOldFile = false;
};

namespace detail {

inline std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fills the file system that holds folder, so that the next write fails with ENOSPC.
inline bool fillFileSystem(const std::string& folder)
{
    FILE* filler = std::fopen((folder + "/.filler").c_str(), "wb");
    if (!filler)
        return false;
    const std::string block(4096, 'f');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
           std::fflush(filler) == 0) {
    }
    std::fclose(filler);
    return true;
}

inline int childMain(DiskRefusal refusal, const std::string& folder, const std::string& name,
                     const std::string& oldBytes, const std::function<FileOutcome()>& write,
                     int reportFd)
{
    if (refusal == DiskRefusal::DiskFull) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0)
            return 2;
    }
    const std::string path = folder + "/" + name;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << oldBytes;
    }
    if (refusal == DiskRefusal::DiskFull) {
        if (!fillFileSystem(folder))
            return 2;
    } else {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlim_t size = static_cast<rlim_t>(oldBytes.size()) + 16;
        const struct rlimit limit = {size, size};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }

    const FileOutcome outcome = write();
    std::size_t others = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string entryName = entry.path().filename().string();
        others += entryName != name && entryName != ".filler";
    }
    char report[64];
    const int length = std::snprintf(report, sizeof report, "%d %d %d %d", outcome.ok() ? 1 : 0,
                                     static_cast<int>(outcome.condition),
                                     readAll(path) == oldBytes ? 1 : 0, others == 0 ? 1 : 0);
    return ::write(reportFd, report, static_cast<size_t>(length)) == length ? 0 : 3;
}

} // namespace detail

// Writes the old file folder/name, makes the disk refuse, runs `write` (which should
// write folder/name) and reports what happened. `write` must make a file larger than
// the old one by more than 16 bytes.
inline RefusedWrite writeOnRefusingDisk(DiskRefusal refusal, const std::string& folder,
                                        const std::string& name, const std::string& oldBytes,
                                        const std::function<FileOutcome()>& write)
{
    RefusedWrite result;
    int fds[2];
    if (::pipe(fds) != 0)
        return result;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        ::_exit(detail::childMain(refusal, folder, name, oldBytes, write, fds[1]));
    }
    ::close(fds[1]);
    char report[64] = {};
    const ssize_t length = child > 0 ? ::read(fds[0], report, sizeof report - 1) : -1;
    ::close(fds[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    int ok = 0, condition = 0, intact = 0, clean = 0;
    if (length > 0 && std::sscanf(report, "%d %d %d %d", &ok, &condition, &intact, &clean) == 4) {
        result.arranged = true;
        result.reportedOk = ok != 0;
        result.condition = static_cast<FileCondition>(condition);
        result.oldFileIntact = intact != 0;
        result.folderHoldsOnlyTheOldFile = clean != 0;
    }
    return result;
}

} // namespace vexa::testing
