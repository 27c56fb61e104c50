// The output folder of a study: held under an exclusive lock while the study writes
// into it (shared by the shards of one study, each appending to its own part), and
// checked before anything is written, so that two studies never mix their files and no
// output replaces the study file or an input.
#pragma once

#include "app/runner/study_shards.h"
#include "io/file_errors.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace vexa::runner {

// The files a study reads (its study file and the rows' inputs), by identity.
class StudyReadFiles
{
  public:
    // A path equal to the one added last is known already: rows mostly repeat an input.
    void add(const std::string& path);
    // The path of the file read that has this identity (same_file.h), or nothing.
    const std::string* pathOf(const std::string& identity) const;

  private:
    std::unordered_map<std::string, std::string> byIdentity_;
    std::string last_;
};

// summary.csv, summary-K-of-N.csv, design.csv, design.png and variant-NN[-rNN] .vxa,
// .doc, .pdf and .dat: the names of a study's files.
bool isStudyFileName(const std::string& name);

// An exclusive lock on the folder, held until the lock is dropped (or the process
// ends): a second study into the folder is refused at once instead of waiting.
class FolderLock
{
  public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();
    // AlreadyOpen when another process holds it; shared, other shared holders may too.
    FileOutcome lock(const std::string& folder, bool shared = false);

  private:
    int fd_ = -1;
};

// What a study brings to its folder's check.
struct StudyFolderUse
{
    const StudyReadFiles& read;
    const StudyIdentity& identity;
    bool shard = false; // one shard of the study, beside its fellow shards
    bool replace = false;
    bool resume = false;
};

// Before a study writes into folder (locked): none of the study's files in it may be a
// file the study reads. The files of another study there are refused unless replace
// says to remove them. Files of the same study (a part of it there) are its own for a
// shard, whose fellow shards write beside it, and for a resumed study. The refusal's
// message, or nothing when the study may start.
std::optional<std::string> prepareStudyFolder(const std::string& folder, const StudyFolderUse& use);

} // namespace vexa::runner
