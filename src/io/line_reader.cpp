// The bounded line reader over a regular file or bytes in memory.
#include "io/line_reader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa {

namespace {

constexpr size_t kChunkBytes = 65536;

} // namespace

FileOutcome requireRegularFile(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return FileOutcome::fromErrno(errno);
    return S_ISREG(info.st_mode) ? FileOutcome{} : notRegularFile(info.st_mode);
}

LineReader::LineReader(std::string_view bytes) : data_(bytes), atEnd_(true) {}

LineReader::~LineReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FileOutcome LineReader::open(const std::string& path)
{
    if (const FileOutcome refused = requireRegularFile(path); !refused.ok())
        return refused;
    // Non-blocking in case the path was swapped for a FIFO since the stat; the kind is
    // checked again on what was opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return FileOutcome::fromErrno(errno);
    struct stat info;
    FileOutcome refused;
    if (::fstat(fd, &info) != 0)
        refused = FileOutcome::fromErrno(errno);
    else if (!S_ISREG(info.st_mode))
        refused = notRegularFile(info.st_mode);
    if (!refused.ok()) {
        ::close(fd);
        return refused;
    }
    fd_ = fd;
    buffer_.clear();
    data_ = {};
    scanned_ = 0;
    atEnd_ = false;
    return {};
}

FileOutcome LineReader::rewind()
{
    if (fd_ < 0 || ::lseek(fd_, 0, SEEK_SET) != 0)
        return FileOutcome::fromErrno(fd_ < 0 ? EBADF : errno);
    buffer_.clear();
    data_ = {};
    scanned_ = 0;
    atEnd_ = false;
    lastLineCut_ = false;
    failure_ = {};
    consumed_ = 0;
    return {};
}

bool LineReader::fill()
{
    if (atEnd_ || fd_ < 0)
        return false;
    // Keep only the unread bytes, so the buffer never holds more than a line and a chunk.
    const size_t unreadStart = buffer_.size() - data_.size();
    buffer_.erase(0, unreadStart);
    const size_t had = buffer_.size();
    buffer_.resize(had + kChunkBytes);
    ssize_t got;
    do
        got = ::read(fd_, buffer_.data() + had, kChunkBytes);
    while (got < 0 && errno == EINTR);
    if (got < 0)
        failure_ = FileOutcome::fromErrno(errno);
    buffer_.resize(had + (got > 0 ? static_cast<size_t>(got) : 0));
    data_ = buffer_;
    if (got <= 0)
        atEnd_ = true;
    return got > 0;
}

LineReader::Read LineReader::next(std::string_view& line)
{
    size_t end;
    for (;;) {
        end = data_.find('\n', scanned_);
        if (end != std::string_view::npos)
            break;
        scanned_ = data_.size();
        // One byte more than a line may hold: the CR of a CR LF split across chunks.
        if (data_.size() > kMaxLineBytes + 1 || consumed_ + data_.size() > budget_)
            return Read::TooLong;
        if (!fill()) {
            if (!failure_.ok())
                return Read::Failed;
            break;
        }
    }
    lastLineCut_ = end == std::string_view::npos;
    if (lastLineCut_ && data_.empty())
        return Read::End;
    const size_t taken = lastLineCut_ ? data_.size() : end + 1;
    line = data_.substr(0, lastLineCut_ ? data_.size() : end);
    if (!lastLineCut_ && !line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.size() > kMaxLineBytes || consumed_ + taken > budget_)
        return Read::TooLong;
    consumed_ += taken;
    lastLineBytes_ = data_.substr(0, taken);
    data_.remove_prefix(taken);
    scanned_ = 0;
    return Read::Line;
}

} // namespace vexa
