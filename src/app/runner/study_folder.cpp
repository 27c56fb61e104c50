// The study's output folder: its lock and the check of what it already holds.
#include "app/runner/study_folder.h"

#include "app/runner/same_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <regex>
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
    static const std::regex studyFile(R"(summary\.csv|design\.csv|design\.png|)"
                                      R"(variant-[0-9]+(-r[0-9]+)?\.(vxa|doc|pdf|dat))");
    return isShardSummaryName(name) || std::regex_match(name, studyFile);
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FileOutcome FolderLock::lock(const std::string& folder, bool shared)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return FileOutcome::fromErrno(errno);
    if (::flock(fd, (shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return FileOutcome::fromErrno(error);
    }
    fd_ = fd;
    return {};
}

std::optional<std::string> prepareStudyFolder(const std::string& folder, const StudyFolderUse& use)
{
    std::vector<fs::path> found;
    bool ownPart = false;
    bool otherPart = false;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!isStudyFileName(name))
            continue;
        const std::string path = (fs::path(folder) / name).string();
        if (const std::string* kept = use.read.pathOf(fileIdentity(path)))
            return path + " would replace " + *kept + "; choose another --out folder";
        if (isShardSummaryName(name)) {
            StudyPartHead head;
            const bool own = readStudyPartHead(path, head) && head.identity == use.identity;
            ownPart = ownPart || own;
            otherPart = otherPart || !own;
        }
        found.push_back(entry.path());
    }
    if (error)
        return folder + ": " + error.message();
    if (found.empty())
        return std::nullopt;
    const bool whole = !use.shard;
    if (ownPart && !otherPart && (use.resume || !whole))
        return std::nullopt; // this study's files, of this or a fellow shard
    if (!use.replace) {
        // By name: summary.csv before the variants, and these in their order.
        const fs::path first = *std::min_element(found.begin(), found.end());
        const std::string held =
            folder + " holds a study's files already (" + first.filename().string() +
            (found.size() > 1 ? " and " + std::to_string(found.size() - 1) + " more" : "") + ")";
        if (!whole)
            return held + ", not of this study; remove them, or choose another --out folder";
        return held + "; give --replace to remove them first" +
               (ownPart ? ", or --resume to go on with this study" : "") +
               ", or choose another --out folder";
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
