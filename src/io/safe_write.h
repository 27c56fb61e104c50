// Whole-file writes that never destroy the file they replace, whole-file reads and
// the open-and-close probe, all on bytes (no locale, no line-end translation).
#pragma once

#include "io/file_errors.h"

#include <functional>
#include <string>
#include <string_view>

namespace vexa {

// Writes bytes as the whole new content of path. The bytes go to a temporary file in
// the same folder, which is flushed to the disk and then renamed over path; on any
// failure the temporary file is removed, a file already at path stays exactly as it
// was, and the outcome carries the errno. Only a regular file is replaced: a directory,
// device, FIFO or socket at path keeps its kind and the write is refused. A symbolic
// link is followed and stays a link: the file at the end of its chain is replaced, or
// created when the link names a file that does not exist yet. A replaced file keeps
// its permission bits. A file at path locked by another process (flock or fcntl) is
// reported as AlreadyOpen, and one that the process may not write to fails with EACCES
// although its folder is writable.
FileOutcome writeFileAtomically(const std::string& path, std::string_view bytes);

// Hands one piece of a file's content to the writer; false when it could not be written.
using AppendBytes = std::function<bool(std::string_view)>;

// The same write in two steps, so that several files can be written first and replaced
// only when all of them were written: prepareFileWrite does every check and puts the
// bytes into the temporary file, commit() renames it over the target. A prepared write
// that is never committed removes its temporary file and leaves the target as it was.
class PreparedWrite
{
  public:
    PreparedWrite() = default;
    PreparedWrite(PreparedWrite&& other) noexcept;
    PreparedWrite& operator=(PreparedWrite&& other) noexcept;
    PreparedWrite(const PreparedWrite&) = delete;
    PreparedWrite& operator=(const PreparedWrite&) = delete;
    ~PreparedWrite();

    // How the preparation went; commit() only after ok().
    const FileOutcome& outcome() const { return outcome_; }
    bool ok() const { return outcome_.ok(); }
    // More bytes of a write begun with beginFileWrite; a failure discards the write.
    FileOutcome append(std::string_view bytes);
    // Replaces the target with the prepared bytes.
    FileOutcome commit();

  private:
    friend PreparedWrite beginFileWrite(const std::string& path);
    friend PreparedWrite prepareFileWrite(const std::string& path, std::string_view bytes);
    friend PreparedWrite prepareFileWrite(const std::string& path,
                                          const std::function<bool(const AppendBytes&)>& produce);
    void discard();
    // Flushes the temporary file to the disk and closes it.
    void finishTemporary();
    void fail(int error);

    FileOutcome outcome_;
    std::string target_;        // the file that is replaced or created
    std::string temporaryPath_; // empty once renamed or removed
    int fd_ = -1;               // the temporary file while bytes are appended
};

PreparedWrite prepareFileWrite(const std::string& path, std::string_view bytes);

// The same with the content made in pieces, for a file too large to hold in memory at
// once: produce calls append for each piece and returns false to give up (the write
// then fails with EIO unless a piece failed with its own error).
PreparedWrite prepareFileWrite(const std::string& path,
                               const std::function<bool(const AppendBytes&)>& produce);

// A batch of writes made durable together: while one is alive (one at a time), the
// writes above start their data on its way to the disk but do not wait for it, so the
// workers that write never wait (the rename still replaces each file whole), and
// finish() flushes every file written meanwhile and their folders at the end. Only those
// files: flushing their whole file system would wait for everything else written to it.
// The list of files waiting is flushed whenever it holds a few thousand, so that a study
// of any size keeps a short one.
class DeferredSync
{
  public:
    DeferredSync();
    ~DeferredSync(); // without finish(), the writes stay as the system flushes them
    DeferredSync(const DeferredSync&) = delete;
    DeferredSync& operator=(const DeferredSync&) = delete;
    // A file written otherwise (appended to) that finish() flushes too.
    void add(const std::string& path);
    // The first failure, or done.
    FileOutcome finish();
};

// The same write for a file too large to hold in memory at once: the checks and an
// empty temporary file, then append() its bytes piece by piece and commit().
PreparedWrite beginFileWrite(const std::string& path);

// Writes all of bytes to the open file fd, again after an interrupted write: 0, or the
// errno of the failure.
int writeAllBytes(int fd, std::string_view bytes);

// Reads the whole file.
FileOutcome readWholeFile(const std::string& path, std::string& bytes);

// Opens the file for reading and closes it again: a missing file, or one that another
// process holds under an exclusive lock, is reported at once.
FileOutcome probeReadable(const std::string& path);

} // namespace vexa
