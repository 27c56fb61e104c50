// Whole-file replacement: the new content arrives whole or the old file stays as it was.
#include "input_file_temp_dir.h"
#include "io/safe_write.h"
#include "target_kinds.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vexa;
using vexa::testing::getBytes;
using vexa::testing::putBytes;
using vexa::testing::TempDir;
using namespace vexa::testing;

TEST(SafeWrite, CreatesAndReplacesWholeFiles)
{
    TempDir dir;
    const std::string path = dir.file("slope.dat");
    ASSERT_TRUE(writeFileAtomically(path, "first\r\n").ok());
    EXPECT_EQ(getBytes(path), "first\r\n");
    std::string bytes(3000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(writeFileAtomically(path, bytes).ok());
    EXPECT_EQ(getBytes(path), bytes);
    EXPECT_EQ(dir.listing(), "slope.dat;");

    std::string read;
    ASSERT_TRUE(readWholeFile(path, read).ok());
    EXPECT_EQ(read, bytes);
}

TEST(SafeWrite, KeepsPermissionsAndFollowsLinks)
{
    TempDir dir;
    const std::string real = dir.file("real.dat");
    const std::string link = dir.file("link.dat");
    putBytes(real, "old");
    ::chmod(real.c_str(), 0640);
    std::filesystem::create_symlink(real, link);

    ASSERT_TRUE(writeFileAtomically(link, "new").ok());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(getBytes(real), "new");
    struct stat info;
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// RLIMIT_FSIZE fails the write with EFBIG even for root; it is set in a child so that
// the test program itself keeps writing freely.
TEST(SafeWrite, FailedWriteLeavesTheOldFileIntact)
{
    TempDir dir;
    const std::string path = dir.file("slope.dat");
    const std::string old = "\"U.S.\",2,25,\"\",\"\",100,110,\"Test slope\"\r\n";
    putBytes(path, old);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit = {1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const FileOutcome outcome = writeFileAtomically(path, std::string(5000, 'x'));
        ::_exit(outcome.ok() ? 0 : outcome.error);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EFBIG);

    EXPECT_EQ(getBytes(path), old);
    EXPECT_EQ(dir.listing(), "slope.dat;") << "the temporary file must be removed";
    const auto message =
        fileErrorMessage(FileErrorTable::Writer, FileOutcome::fromErrno(EFBIG).condition);
    ASSERT_TRUE(message.has_value());
    EXPECT_STREQ(message->message, "Cannot Proceed");
    EXPECT_STREQ(message->title, "Save Error");
    EXPECT_EQ(message->helpTopic, 190);
}

// A read-only file in a writable folder could be replaced by the rename; it must not be.
// Run in a child as an unprivileged user, since root may write to any file.
TEST(SafeWrite, ReadOnlyFileIsNotReplaced)
{
    TempDir dir;
    ::chmod(dir.path().c_str(), 0777);
    const std::string path = dir.file("slope.dat");
    putBytes(path, "old");
    ::chmod(path.c_str(), 0444);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(100);
        const FileOutcome outcome = writeFileAtomically(path, "new");
        ::_exit(outcome.ok() ? 0 : outcome.error);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 100) << "could not drop privileges";
    EXPECT_EQ(WEXITSTATUS(status), EACCES);
    EXPECT_EQ(getBytes(path), "old");
    EXPECT_EQ(dir.listing(), "slope.dat;");
}

TEST(SafeWrite, LockedFileIsReportedAsAlreadyOpen)
{
    TempDir dir;
    const std::string path = dir.file("slope.dat");
    putBytes(path, "old");
    // flock locks belong to the open file description, so this one conflicts with
    // the writer's own probe although both are in this process.
    const int holder = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    const FileOutcome write = writeFileAtomically(path, "new");
    EXPECT_EQ(write.condition, FileCondition::AlreadyOpen);
    EXPECT_EQ(probeReadable(path).condition, FileCondition::AlreadyOpen);
    std::string read;
    EXPECT_EQ(readWholeFile(path, read).condition, FileCondition::AlreadyOpen);
    ::close(holder);

    EXPECT_EQ(getBytes(path), "old");
    EXPECT_EQ(dir.listing(), "slope.dat;");
    EXPECT_TRUE(probeReadable(path).ok());
}

TEST(SafeWrite, MissingFolderAndMissingFile)
{
    TempDir dir;
    const FileOutcome write = writeFileAtomically(dir.file("no/such/slope.dat"), "x");
    EXPECT_EQ(write.error, ENOENT);
    EXPECT_EQ(probeReadable(dir.file("absent.dat")).condition, FileCondition::FileNotFound);
    std::string read = "stale";
    EXPECT_EQ(readWholeFile(dir.file("absent.dat"), read).condition, FileCondition::FileNotFound);
    EXPECT_EQ(read, "");
}

// A rename would turn a device node, a FIFO or a directory's name into a regular file;
// only a regular file, or the file a link leads to, may be replaced.
TEST(SafeWrite, ReplacesOnlyARegularFileOrWhatALinkLeadsTo)
{
    expectOnlyRegularFilesReplaced(
        "slope.dat", [](const std::string& path) { return writeFileAtomically(path, "new"); });
}

TEST(SafeWrite, PreparedWritesReplaceNothingUntilCommitted)
{
    TempDir dir;
    const std::string results = dir.file("road.vxa");
    const std::string report = dir.file("road.doc");
    putBytes(results, "old results");
    putBytes(report, "old report");
    {
        PreparedWrite first = prepareFileWrite(results, "new results");
        PreparedWrite second = prepareFileWrite(report, "new report");
        ASSERT_TRUE(first.ok());
        ASSERT_TRUE(second.ok());
        EXPECT_EQ(getBytes(results), "old results");
        EXPECT_EQ(getBytes(report), "old report");
        EXPECT_EQ(leftoverTemporaries(dir), 2);

        ASSERT_TRUE(first.commit().ok());
        EXPECT_EQ(getBytes(results), "new results");
        EXPECT_FALSE(first.commit().ok()) << "a write is committed once";
        // `second` is dropped uncommitted.
    }
    EXPECT_EQ(getBytes(report), "old report");
    EXPECT_EQ(leftoverTemporaries(dir), 0);

    // A refused target is refused at once and stays refused.
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0666), 0);
    PreparedWrite refused = prepareFileWrite(dir.file("pipe"), "x");
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(failureReason(refused.commit()), "a FIFO, not a regular file");
    EXPECT_EQ(leftoverTemporaries(dir), 0);
}

// Inside a deferred sync the files are still replaced whole; a write that was prepared
// and never put in place, or a folder that went away, does not fail the flush at the end.
TEST(SafeWrite, DeferredSyncFlushesWhatWasPutInPlace)
{
    TempDir dir;
    const std::string kept = dir.file("kept.vxa");
    {
        DeferredSync deferred;
        ASSERT_TRUE(writeFileAtomically(kept, "old").ok());
        ASSERT_TRUE(writeFileAtomically(kept, "results\r\n").ok());
        {
            PreparedWrite dropped = prepareFileWrite(dir.file("dropped.doc"), "report");
            ASSERT_TRUE(dropped.ok());
        }
        std::filesystem::create_directory(dir.file("gone"));
        ASSERT_TRUE(writeFileAtomically(dir.file("gone/x.csv"), "x").ok());
        std::filesystem::remove_all(dir.file("gone"));
        deferred.add(dir.file("never-written.csv"));
        EXPECT_TRUE(deferred.finish().ok());
    }
    EXPECT_EQ(getBytes(kept), "results\r\n");
    EXPECT_EQ(dir.listing(), "kept.vxa;");
}
