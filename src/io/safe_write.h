// Whole-file writes that never destroy the file they replace, whole-file reads and
// the open-and-close probe, all on bytes (no locale, no line-end translation).
#pragma once

#include "io/file_errors.h"

#include <string>
#include <string_view>

namespace vexa {

// Writes bytes as the whole new content of path. The bytes go to a temporary file in
// the same folder, which is flushed to the disk and then renamed over path; on any
// failure the temporary file is removed, a file already at path stays exactly as it
// was, and the outcome carries the errno. A replaced file keeps its permission bits;
// a symbolic link at path is followed, so the file it names is replaced. A file at
// path locked by another process (flock or fcntl) is reported as AlreadyOpen, and one
// that the process may not write to fails with EACCES although its folder is writable.
FileOutcome writeFileAtomically(const std::string& path, std::string_view bytes);

// Reads the whole file.
FileOutcome readWholeFile(const std::string& path, std::string& bytes);

// Opens the file for reading and closes it again: a missing file, or one that another
// process holds under an exclusive lock, is reported at once.
FileOutcome probeReadable(const std::string& path);

} // namespace vexa
