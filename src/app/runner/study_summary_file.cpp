// The summary's rows kept on the disk until the header can be written.
#include "app/runner/study_summary_file.h"

#include "io/csv_text.h"
#include "io/safe_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace vexa::runner {

StudySummaryFile::~StudySummaryFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FileOutcome StudySummaryFile::open(const std::string& folder)
{
    fd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without nameless files: a named one, unlinked at once.
        std::string name = folder + "/.summary-rows-XXXXXX";
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ >= 0)
            ::unlink(name.c_str());
    }
    return fd_ < 0 ? FileOutcome::fromErrno(errno) : FileOutcome{};
}

void StudySummaryFile::add(int number, const StudySummaryRow& row)
{
    units_.add(row);
    early_.emplace(number, studySummaryRecord(row));
    for (auto next = early_.begin(); next != early_.end() && next->first == written_ + 1;
         next = early_.erase(next)) {
        if (failure_.ok()) {
            if (const int error = writeAllBytes(fd_, next->second); error != 0)
                failure_ = FileOutcome::fromErrno(error);
        }
        ++written_;
    }
}

FileOutcome StudySummaryFile::write(const std::string& path)
{
    if (!failure_.ok())
        return failure_;
    PreparedWrite summary = beginFileWrite(path);
    summary.append(csvRecord(studySummaryColumns(units_)));
    if (::lseek(fd_, 0, SEEK_SET) != 0)
        return FileOutcome::fromErrno(errno);
    char buffer[65536];
    while (summary.ok()) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return FileOutcome::fromErrno(errno);
        if (got == 0)
            break;
        summary.append(std::string_view(buffer, static_cast<size_t>(got)));
    }
    return summary.ok() ? summary.commit() : summary.outcome();
}

} // namespace vexa::runner
