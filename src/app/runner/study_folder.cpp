// The study's output folder: its lock and the check of what it already holds.
#include "app/runner/study_folder.h"

#include "app/runner/same_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace vexa::runner {

namespace fs = std::filesystem;

void StudyReadFiles::add(const std::string& path)
{
    if (path == last_)
        return;
    last_ = path;
    byIdentity_.emplace(fileIdentity(path), path);
}

const std::string* StudyReadFiles::pathOf(const std::string& identity) const
{
    const auto found = byIdentity_.find(identity);
    return found == byIdentity_.end() ? nullptr : &found->second;
}

bool isStudyFileName(const std::string& name)
{
    if (name == "summary.csv")
        return true;
    const std::string prefix = "variant-";
    const size_t dot = name.rfind('.');
    if (name.compare(0, prefix.size(), prefix) != 0 || dot == std::string::npos ||
        dot == prefix.size())
        return false;
    for (size_t i = prefix.size(); i < dot; ++i) {
        if (name[i] < '0' || name[i] > '9')
            return false;
    }
    const std::string extension = name.substr(dot);
    return extension == ".vxa" || extension == ".doc" || extension == ".pdf";
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FileOutcome FolderLock::lock(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return FileOutcome::fromErrno(errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return FileOutcome::fromErrno(error);
    }
    fd_ = fd;
    return {};
}

std::optional<std::string> prepareStudyFolder(const std::string& folder, const StudyReadFiles& read,
                                              bool replace)
{
    std::vector<fs::path> found;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!isStudyFileName(name))
            continue;
        const std::string path = (fs::path(folder) / name).string();
        if (const std::string* kept = read.pathOf(fileIdentity(path)))
            return path + " would replace " + *kept + "; choose another --out folder";
        found.push_back(entry.path());
    }
    if (error)
        return folder + ": " + error.message();
    if (found.empty())
        return std::nullopt;
    if (!replace) {
        // By name: summary.csv before the variants, and these in their order.
        const fs::path first = *std::min_element(found.begin(), found.end());
        return folder + " holds a study's files already (" + first.filename().string() +
               (found.size() > 1 ? " and " + std::to_string(found.size() - 1) + " more" : "") +
               "); give --replace to remove them first, or choose another --out folder";
    }
    // The old files go before the first new one is written, so that none of them can
    // be taken for this study's.
    for (const fs::path& path : found) {
        if (fs::is_directory(fs::symlink_status(path, error)))
            continue; // not a study's file after all: a write there is refused
        if (fs::remove(path, error); error)
            return path.string() + ": " + error.message();
    }
    return std::nullopt;
}

} // namespace vexa::runner
