// The conditions of a failed file operation and the three message tables in which
// they are reported: the open command's, the input data file writers' and the save-as
// routine's. Message boxes show these texts with the exclamation icon and one OK button.
#pragma once

#include <optional>
#include <string>

namespace vexa {

enum class FileCondition {
    None,               // no failure
    Cancelled,          // a dialog was cancelled: no message
    FileNotFound,       // ENOENT
    AlreadyOpen,        // EBUSY, ETXTBSY, EWOULDBLOCK (a lock held by another)
    DiskFull,           // ENOSPC, EDQUOT
    ReadPastEnd,        // the file ended before the reader had what it needed
    NotReady,           // EIO, ENXIO, ENODEV, ENOMEDIUM
    InvalidPicture,     // an image file that is not a bitmap we can show
    BadFormat,          // the current reader's "There is an error in your file."
    LegacyIncompatible, // the legacy reader's own failure
    Other,              // any other error code
};

enum class FileErrorTable { Open, Writer, SaveAs };

struct FileErrorMessage
{
    const char* message; // line breaks are "\n"
    const char* title;
    int helpTopic;
};

// The help file every error box names.
inline constexpr const char* kHelpFile = "vexa.hlp";

// Maps an errno value (0 gives None).
FileCondition conditionFromErrno(int error);

// The message of a condition in a table; nothing for None and Cancelled. A condition
// that a table has no row for is reported as that table's "any other error".
// LegacyIncompatible gives "This file is not compatible with VEXA." in every table.
std::optional<FileErrorMessage> fileErrorMessage(FileErrorTable table, FileCondition condition);

// The outcome of a file operation: the condition and, when it came from the
// operating system, its errno; or, for a refusal of our own, its reason in words.
struct FileOutcome
{
    FileCondition condition = FileCondition::None;
    int error = 0;
    const char* refusal = nullptr; // static text, e.g. "a FIFO, not a regular file"
    bool ok() const { return condition == FileCondition::None; }
    static FileOutcome fromErrno(int e) { return {conditionFromErrno(e), e}; }
    static FileOutcome refused(const char* why) { return {FileCondition::Other, 0, why}; }
};

// The refusal of a path where something other than a regular file stands (a folder, a
// device, a FIFO, a socket), by its st_mode: nothing there is read or replaced.
FileOutcome notRegularFile(unsigned mode);

// Why the operation failed, for a user who can act on it: the operating system's text
// for the errno ("Permission denied"), the refusal's reason, or empty when the outcome
// carries neither (a format error, a success).
std::string failureReason(const FileOutcome& outcome);

} // namespace vexa
