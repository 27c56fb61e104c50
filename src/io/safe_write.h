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

// The same write in two steps, so that several files can be written first and replaced
// only when all of them were written: prepareFileWrite does every check and puts the
// bytes into the temporary file, commit() renames it over the target. A prepared write
// that is never committed removes its temporary file and leaves the target as it was.
// Hands one piece of a file's content to the writer; false when it could not be written.
using AppendBytes = std::function<bool(std::string_view)>;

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
    // Replaces the target with the prepared bytes.
    FileOutcome commit();

  private:
    friend PreparedWrite prepareFileWrite(const std::string& path,
                                          const std::function<bool(const AppendBytes&)>& produce);
    void discard();

    FileOutcome outcome_;
    std::string target_;        // the file that is replaced or created
    std::string temporaryPath_; // empty once renamed or removed
};

PreparedWrite prepareFileWrite(const std::string& path, std::string_view bytes);

// The same with the content made in pieces, for a file too large to hold in memory at
// once: produce calls append for each piece and returns false to give up (the write
// then fails with EIO unless a piece failed with its own error).
PreparedWrite prepareFileWrite(const std::string& path,
                               const std::function<bool(const AppendBytes&)>& produce);

// Reads the whole file.
FileOutcome readWholeFile(const std::string& path, std::string& bytes);

// Opens the file for reading and closes it again: a missing file, or one that another
// process holds under an exclusive lock, is reported at once.
FileOutcome probeReadable(const std::string& path);

} // namespace vexa
