// Atomic replacement of whole files through a temporary file in the same folder.
#include "io/safe_write.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <utility>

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

// The end of the chain of symbolic links that starts at a link which names no existing
// file: the name that a write creates.
FileOutcome danglingLinkEnd(std::string& target)
{
    for (int depth = 0; depth < 40; ++depth) {
        struct stat own;
        if (::lstat(target.c_str(), &own) != 0)
            return errno == ENOENT ? FileOutcome{} : FileOutcome::fromErrno(errno);
        if (!S_ISLNK(own.st_mode))
            return FileOutcome::fromErrno(EAGAIN); // it appeared while we looked
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(target.c_str(), buffer, sizeof buffer);
        if (length < 0)
            return FileOutcome::fromErrno(errno);
        if (static_cast<size_t>(length) >= sizeof buffer)
            return FileOutcome::fromErrno(ENAMETOOLONG);
        const std::string next(buffer, static_cast<size_t>(length));
        target = !next.empty() && next.front() == '/' ? next : folderOf(target) + "/" + next;
    }
    return FileOutcome::fromErrno(ELOOP);
}

// The file that a write to path really replaces or creates, and whether it exists (with
// its mode). The kernel follows the links first, so that a link into /proc that names a
// pipe is seen as the pipe it is.
FileOutcome resolveTarget(const std::string& path, std::string& target, bool& exists, mode_t& mode)
{
    struct stat info;
    exists = ::stat(path.c_str(), &info) == 0;
    if (!exists && errno != ENOENT)
        return FileOutcome::fromErrno(errno);
    if (exists && !S_ISREG(info.st_mode))
        return notRegularFile(info.st_mode);
    mode = exists ? info.st_mode : 0;
    target = path;

    struct stat own;
    if (::lstat(path.c_str(), &own) != 0 || !S_ISLNK(own.st_mode))
        return {};
    if (!exists)
        return danglingLinkEnd(target);
    char buffer[PATH_MAX];
    if (::realpath(path.c_str(), buffer) == nullptr)
        return FileOutcome::fromErrno(errno);
    target = buffer;
    return {};
}

// Refuses a target that became something other than a regular file since the checks.
FileOutcome stillReplaceable(const std::string& target)
{
    struct stat info;
    if (::lstat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return notRegularFile(info.st_mode);
    return {};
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
        static std::atomic<unsigned> counter{0};
        temporaryPath = stem + std::to_string(counter++);
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

PreparedWrite prepareFileWrite(const std::string& path, std::string_view bytes)
{
    return prepareFileWrite(path, [bytes](const AppendBytes& append) { return append(bytes); });
}

PreparedWrite prepareFileWrite(const std::string& path,
                               const std::function<bool(const AppendBytes&)>& produce)
{
    PreparedWrite prepared;
    FileOutcome& outcome = prepared.outcome_;
    bool replaces = false;
    mode_t mode = 0;
    outcome = resolveTarget(path, prepared.target_, replaces, mode);
    if (!outcome.ok())
        return prepared;
    const std::string& target = prepared.target_;

    // Replacing by rename needs only the folder's permission; keep a file that may not
    // be written to as it is, as writing over it in place would.
    if (replaces && ::access(target.c_str(), W_OK) != 0) {
        outcome = FileOutcome::fromErrno(errno);
        return prepared;
    }
    if (replaces) {
        Descriptor old(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (old.get() >= 0) {
            if (const int conflict = lockConflict(old.get(), true)) {
                outcome = FileOutcome::fromErrno(conflict);
                return prepared;
            }
        }
    }

    std::string temporaryPath;
    Descriptor file(createTemporary(target, temporaryPath));
    if (file.get() < 0) {
        outcome = FileOutcome::fromErrno(errno);
        return prepared;
    }
    prepared.temporaryPath_ = temporaryPath;

    int error = 0;
    const bool produced = produce([&](std::string_view piece) {
        error = writeAll(file.get(), piece);
        return error == 0;
    });
    if (!produced && error == 0)
        error = EIO;
    if (error == 0 && replaces)
        ::fchmod(file.get(), mode & 07777); // best effort, as for the owner
    if (error == 0 && ::fsync(file.get()) != 0)
        error = errno;
    if (const int closeError = file.close(); error == 0)
        error = closeError;
    if (error != 0) {
        prepared.discard();
        outcome = FileOutcome::fromErrno(error);
    }
    return prepared;
}

PreparedWrite::PreparedWrite(PreparedWrite&& other) noexcept
    : outcome_(other.outcome_), target_(std::move(other.target_)),
      temporaryPath_(std::move(other.temporaryPath_))
{
    other.temporaryPath_.clear();
}

PreparedWrite& PreparedWrite::operator=(PreparedWrite&& other) noexcept
{
    if (this != &other) {
        discard();
        outcome_ = other.outcome_;
        target_ = std::move(other.target_);
        temporaryPath_ = std::move(other.temporaryPath_);
        other.temporaryPath_.clear();
    }
    return *this;
}

PreparedWrite::~PreparedWrite()
{
    discard();
}

void PreparedWrite::discard()
{
    if (!temporaryPath_.empty()) {
        const int saved = errno;
        ::unlink(temporaryPath_.c_str());
        errno = saved;
        temporaryPath_.clear();
    }
}

FileOutcome PreparedWrite::commit()
{
    if (!outcome_.ok() || temporaryPath_.empty())
        return outcome_.ok() ? FileOutcome::fromErrno(EINVAL) : outcome_;
    outcome_ = stillReplaceable(target_);
    if (outcome_.ok() && ::rename(temporaryPath_.c_str(), target_.c_str()) != 0)
        outcome_ = FileOutcome::fromErrno(errno);
    if (!outcome_.ok()) {
        discard();
        return outcome_;
    }
    temporaryPath_.clear();

    // Make the rename itself durable; the new file is in place whatever this gives.
    Descriptor folder(::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
    return outcome_;
}

FileOutcome writeFileAtomically(const std::string& path, std::string_view bytes)
{
    PreparedWrite prepared = prepareFileWrite(path, bytes);
    return prepared.ok() ? prepared.commit() : prepared.outcome();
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
