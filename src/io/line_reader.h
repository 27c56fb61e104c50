// Reading a file one line at a time within bounds: only a regular file is opened, no
// line may grow past a limit and the whole read may not pass a byte budget, so that no
// input, however large or endless, holds more than a line and a buffer in memory.
#pragma once

#include "io/file_errors.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa {

// No line of any file the program reads is longer than this: the longest are the
// remarks and the path lines, which a user types or a file dialog gives.
inline constexpr size_t kMaxLineBytes = size_t{1} << 20;

// Refuses a path that is not a regular file, or a symbolic link to one: a folder, a
// FIFO, a device. Nothing is opened, so nothing blocks. A missing path gives its errno.
FileOutcome requireRegularFile(const std::string& path);

class LineReader
{
  public:
    // Nothing open: every line read ends at once.
    LineReader() = default;
    // The lines of bytes held in memory.
    explicit LineReader(std::string_view bytes);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;
    ~LineReader();

    // Opens path for reading. A path that is not a regular file (a folder, a FIFO, a
    // device) is refused before it is opened, so that nothing blocks or reads forever.
    FileOutcome open(const std::string& path);

    // Starts again at the first byte of the file opened, with nothing consumed.
    FileOutcome rewind();

    enum class Read {
        Line,    // a line: without its LF, and without one CR before the LF
        End,     // nothing more
        TooLong, // the line passes kMaxLineBytes or the read passes the budget
        Failed,  // the system refused the read: see failure()
    };
    Read next(std::string_view& line);

    // The bytes of the last line given as they are in the file, its line end included:
    // valid until the next read.
    std::string_view lastLineBytes() const { return lastLineBytes_; }
    // Whether the last line given ran to the end of the file without an LF.
    bool lastLineCut() const { return lastLineCut_; }
    // The errno of a Failed read.
    FileOutcome failure() const { return failure_; }

    // The most bytes the whole read may take, line ends included; a reader raises it
    // as the file's declared counts tell how long it may be.
    void setBudget(std::uint64_t bytes) { budget_ = bytes; }
    void addToBudget(std::uint64_t bytes) { budget_ += bytes; }
    std::uint64_t consumed() const { return consumed_; }

  private:
    // Reads more of the file into the buffer; false at its end or on a failure.
    bool fill();

    int fd_ = -1;
    std::string buffer_;
    std::string_view data_; // the unread bytes: the memory given, or the buffer's tail
    size_t scanned_ = 0;    // bytes of data_ already known to hold no LF
    bool atEnd_ = false;
    bool lastLineCut_ = false;
    std::string_view lastLineBytes_;
    FileOutcome failure_;
    std::uint64_t budget_ = kMaxLineBytes + 2;
    std::uint64_t consumed_ = 0;
};

} // namespace vexa
