// The kinds of thing a save can find at its path, made in a scratch folder, and what a
// save must leave there: a regular file (or one reached through symbolic links) is
// written, anything else keeps its kind and its content. Device nodes need root (mknod);
// the cases that need it say so.
#pragma once

#include "input_file_temp_dir.h"
#include "io/file_errors.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vexa::testing {

enum class TargetKind {
    Regular,
    SymlinkToRegular,
    DanglingSymlink,      // names a file that does not exist yet
    DanglingSymlinkChain, // a link to a link to a missing file, relative names
    CharacterDevice,      // a copy of /dev/null
    Fifo,
    SymlinkToFifo,
    SymlinkToPipe, // a link to /proc/self/fd/N of a pipe, as /dev/stdout under a pipe is
    Directory,
};

struct TargetCase
{
    const char* name;
    TargetKind kind;
    bool written; // the save succeeds and the file the path leads to holds the new bytes
};

inline const std::vector<TargetCase>& targetCases()
{
    static const std::vector<TargetCase> cases = {
        {"Regular", TargetKind::Regular, true},
        {"SymlinkToRegular", TargetKind::SymlinkToRegular, true},
        {"DanglingSymlink", TargetKind::DanglingSymlink, true},
        {"DanglingSymlinkChain", TargetKind::DanglingSymlinkChain, true},
        {"CharacterDevice", TargetKind::CharacterDevice, false},
        {"Fifo", TargetKind::Fifo, false},
        {"SymlinkToFifo", TargetKind::SymlinkToFifo, false},
        {"SymlinkToPipe", TargetKind::SymlinkToPipe, false},
        {"Directory", TargetKind::Directory, false},
    };
    return cases;
}

// The type bits of what stands at path, without following a link (0: nothing).
inline mode_t kindAt(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// A target of one kind in dir, named `name` (the path a save is given), with "old" as the
// content of the regular file it leads to. `end` is the path of what a save should
// finally write or must leave alone. Returns false when this machine cannot make it.
struct Target
{
    std::string path;
    std::string end;
};

inline bool makeTarget(const TempDir& dir, TargetKind kind, const std::string& name, Target& t)
{
    t.path = dir.file(name);
    t.end = t.path;
    namespace fs = std::filesystem;
    switch (kind) {
    case TargetKind::Regular:
        putBytes(t.path, "old");
        return true;
    case TargetKind::SymlinkToRegular:
        t.end = dir.file("real-" + name);
        putBytes(t.end, "old");
        fs::create_symlink(t.end, t.path);
        return true;
    case TargetKind::DanglingSymlink:
        t.end = dir.file("later-" + name);
        fs::create_symlink(t.end, t.path);
        return true;
    case TargetKind::DanglingSymlinkChain:
        fs::create_directory(dir.file("sub"));
        t.end = dir.file("sub/end-" + name);
        // Each relative name is read from the folder of the link that holds it.
        fs::create_symlink("end-" + name, dir.file("sub/middle"));
        fs::create_symlink("middle", dir.file("sub/first"));
        fs::create_symlink("sub/first", t.path);
        return true;
    case TargetKind::CharacterDevice:
        return ::mknod(t.path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case TargetKind::Fifo:
        return ::mkfifo(t.path.c_str(), 0666) == 0;
    case TargetKind::SymlinkToFifo:
        t.end = dir.file("pipe-" + name);
        if (::mkfifo(t.end.c_str(), 0666) != 0)
            return false;
        fs::create_symlink(t.end, t.path);
        return true;
    case TargetKind::SymlinkToPipe: {
        // One pipe kept open for the whole test program.
        static int pipeFds[2] = {-1, -1};
        if (pipeFds[1] < 0 && ::pipe(pipeFds) != 0)
            return false;
        t.end = "/proc/self/fd/" + std::to_string(pipeFds[1]);
        fs::create_symlink(t.end, t.path);
        return true;
    }
    case TargetKind::Directory:
        fs::create_directory(t.path);
        return true;
    }
    return false;
}

// Temporary files of a save left anywhere under dir.
inline int leftoverTemporaries(const TempDir& dir)
{
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
        count += entry.path().filename().string().find(".tmp-") != std::string::npos;
    return count;
}

// Checks what a save of `bytes` to t.path left, given the kinds that stood at t.path and
// t.end before it.
inline void expectSaveResult(const TargetCase& c, const Target& t, mode_t pathKind, mode_t endKind,
                             const FileOutcome& outcome, const std::string& bytes,
                             const TempDir& dir)
{
    EXPECT_EQ(kindAt(t.path), pathKind) << "the path keeps its kind (a link stays a link)";
    EXPECT_EQ(leftoverTemporaries(dir), 0);
    if (c.written) {
        EXPECT_TRUE(outcome.ok()) << failureReason(outcome);
        EXPECT_EQ(kindAt(t.end), static_cast<mode_t>(S_IFREG));
        EXPECT_EQ(getBytes(t.end), bytes);
        return;
    }
    EXPECT_EQ(outcome.condition, FileCondition::Other); // "Cannot Proceed", "Save Error"
    EXPECT_NE(failureReason(outcome).find("not a regular file"), std::string::npos)
        << failureReason(outcome);
    EXPECT_EQ(kindAt(t.end), endKind);
    if (endKind == S_IFDIR) {
        EXPECT_TRUE(std::filesystem::is_empty(t.end));
    }
}

// Runs `write` (a save of one writer to the path it is given) over every target kind,
// each named `name` in a fresh folder, and checks what it left; the bytes a written case
// must hold are those the writer puts into a plain new file.
inline void
expectOnlyRegularFilesReplaced(const std::string& name,
                               const std::function<FileOutcome(const std::string&)>& write)
{
    TempDir plain;
    ASSERT_TRUE(write(plain.file(name)).ok());
    const std::string bytes = getBytes(plain.file(name));
    for (const TargetCase& c : targetCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Target t;
        ASSERT_TRUE(makeTarget(dir, c.kind, name, t)) << "making it needs root";
        const mode_t pathKind = kindAt(t.path);
        const mode_t endKind = kindAt(t.end);
        const FileOutcome outcome = write(t.path);
        expectSaveResult(c, t, pathKind, endKind, outcome, bytes, dir);
    }
}

} // namespace vexa::testing
