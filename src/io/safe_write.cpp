// Atomic replacement of whole files through a temporary file in the same folder.
#include "io/safe_write.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa {

namespace {

// Closes the descriptor when the scope ends, keeping errno.
class Descriptor
{
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0) {
            const int saved = errno;
            ::close(fd_);
            errno = saved;
        }
    }
    int get() const { return fd_; }
    // Closes now and reports the close's own error (0 when it succeeded).
    int close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// EWOULDBLOCK when another process holds a lock that conflicts with reading
// (exclusive) or with writing (any), else 0.
int lockConflict(int fd, bool forWriting)
{
    struct flock probe = {};
    probe.l_type = forWriting ? F_WRLCK : F_RDLCK;
    probe.l_whence = SEEK_SET;
    if (::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK)
        return EWOULDBLOCK;
    if (::flock(fd, (forWriting ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? EWOULDBLOCK : 0;
    ::flock(fd, LOCK_UN);
    return 0;
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path that is really replaced: the file a symbolic link names, when it exists.
std::string resolvedTarget(const std::string& path)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char buffer[PATH_MAX];
        if (::realpath(path.c_str(), buffer) != nullptr)
            return buffer;
    }
    return path;
}

int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

// Creates a new temporary file beside the target, named after it.
int createTemporary(const std::string& target, std::string& temporaryPath)
{
    const std::string stem =
        folderOf(target) + "/." + nameOf(target) + ".tmp-" + std::to_string(::getpid()) + "-";
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        static unsigned counter = 0;
        temporaryPath = stem + std::to_string(counter++);
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

FileOutcome writeFileAtomically(const std::string& path, std::string_view bytes)
{
    const std::string target = resolvedTarget(path);

    struct stat existing;
    const bool replaces = ::stat(target.c_str(), &existing) == 0;
    // Replacing by rename needs only the folder's permission; keep a file that may not
    // be written to as it is, as writing over it in place would.
    if (replaces && ::access(target.c_str(), W_OK) != 0)
        return FileOutcome::fromErrno(errno);
    if (replaces && S_ISREG(existing.st_mode)) {
        Descriptor old(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (old.get() >= 0)
            if (const int conflict = lockConflict(old.get(), true))
                return FileOutcome::fromErrno(conflict);
    }

    std::string temporaryPath;
    Descriptor file(createTemporary(target, temporaryPath));
    if (file.get() < 0)
        return FileOutcome::fromErrno(errno);

    int error = writeAll(file.get(), bytes);
    if (error == 0 && replaces && S_ISREG(existing.st_mode))
        ::fchmod(file.get(), existing.st_mode & 07777); // best effort, as for the owner
    if (error == 0 && ::fsync(file.get()) != 0)
        error = errno;
    if (const int closeError = file.close(); error == 0)
        error = closeError;
    if (error == 0 && ::rename(temporaryPath.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporaryPath.c_str());
        return FileOutcome::fromErrno(error);
    }

    // Make the rename itself durable; the new file is in place whatever this gives.
    Descriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
    return {};
}

FileOutcome readWholeFile(const std::string& path, std::string& bytes)
{
    bytes.clear();
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return FileOutcome::fromErrno(errno);
    if (const int conflict = lockConflict(file.get(), false))
        return FileOutcome::fromErrno(conflict);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return FileOutcome::fromErrno(errno);
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return FileOutcome::fromErrno(file.close());
}

FileOutcome probeReadable(const std::string& path)
{
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        return FileOutcome::fromErrno(errno);
    if (const int conflict = lockConflict(file.get(), false))
        return FileOutcome::fromErrno(conflict);
    return FileOutcome::fromErrno(file.close());
}

} // namespace vexa
