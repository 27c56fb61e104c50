// Error codes to conditions, and the texts of the three file error tables.
#include "io/file_errors.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace vexa {

namespace {

constexpr FileErrorMessage kNotFound{"File Not Found", "File Error", 10};
constexpr FileErrorMessage kAlreadyOpen{"File Already Open", "File Error", 20};
constexpr FileErrorMessage kDiskFull{"Disk Full", "Disk Error", 30};
constexpr FileErrorMessage kReadPastEnd{
    "There is an error in your file.\nIt may have incompletely saved due to full disk.",
    "File Error", 40};
constexpr FileErrorMessage kNotReady{"Disk Not Ready", "Disk Error", 50};
constexpr FileErrorMessage kInvalidPicture{
    "Invalid bitmap file (may have incompletely saved due to full disk)", "File Error", 60};
constexpr FileErrorMessage kErrorInFile{"There is an error in your file.", "File Error", 70};
constexpr FileErrorMessage kLegacy{"This file is not compatible with VEXA.", "File Error", 80};
constexpr FileErrorMessage kCannotProceed{"Cannot Proceed", "Save Error", 190};

} // namespace

FileCondition conditionFromErrno(int error)
{
    switch (error) {
    case 0:
        return FileCondition::None;
    case ENOENT:
        return FileCondition::FileNotFound;
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK:
        return FileCondition::AlreadyOpen;
    case ENOSPC:
    case EDQUOT:
        return FileCondition::DiskFull;
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
        return FileCondition::NotReady;
    default:
        return FileCondition::Other;
    }
}

std::optional<FileErrorMessage> fileErrorMessage(FileErrorTable table, FileCondition condition)
{
    switch (condition) {
    case FileCondition::None:
    case FileCondition::Cancelled:
        return std::nullopt;
    case FileCondition::LegacyIncompatible:
        return kLegacy;
    case FileCondition::AlreadyOpen:
        return kAlreadyOpen;
    case FileCondition::DiskFull:
        return kDiskFull;
    case FileCondition::NotReady:
        return kNotReady;
    default:
        break;
    }
    if (table == FileErrorTable::Open) {
        switch (condition) {
        case FileCondition::FileNotFound:
            return kNotFound;
        case FileCondition::ReadPastEnd:
            return kReadPastEnd;
        case FileCondition::InvalidPicture:
            return kInvalidPicture;
        default:
            return kErrorInFile;
        }
    }
    if (table == FileErrorTable::SaveAs && condition == FileCondition::InvalidPicture)
        return kInvalidPicture;
    return kCannotProceed;
}

FileOutcome notRegularFile(unsigned mode)
{
    if (S_ISDIR(mode))
        return FileOutcome::refused("a directory, not a regular file");
    if (S_ISCHR(mode))
        return FileOutcome::refused("a character device, not a regular file");
    if (S_ISBLK(mode))
        return FileOutcome::refused("a block device, not a regular file");
    if (S_ISFIFO(mode))
        return FileOutcome::refused("a FIFO, not a regular file");
    if (S_ISSOCK(mode))
        return FileOutcome::refused("a socket, not a regular file");
    return FileOutcome::refused("not a regular file");
}

std::string failureReason(const FileOutcome& outcome)
{
    if (outcome.refusal != nullptr)
        return outcome.refusal;
    if (outcome.error != 0)
        return std::strerror(outcome.error);
    return {};
}

} // namespace vexa
