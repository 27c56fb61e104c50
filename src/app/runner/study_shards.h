// A study's part on disk: summary-K-of-N.csv, to which each finished row is appended at
// once, so that --resume can skip the rows already done and the summary and --merge can
// join the parts. Its first record names the study (the study file's SHA-256, the program
// version, the number of variants, the shard, the replicates, the most barriers of a
// row's design and the study's columns); each further record is one summary row, its
// variant number and units first. A part is read one record at a time, so that a part of
// any size holds only the places of its rows in memory.
#pragma once

#include "app/runner/study_summary.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vexa::runner {

struct StudyIdentity
{
    std::string sha256;
    std::string version;
    int variants = 0;
    std::vector<std::string> columns; // of the study file
    int replicates = 0;               // --replicates (0: not given)
    int barriers = 0;                 // the most barriers of any row's design

    friend bool operator==(const StudyIdentity&, const StudyIdentity&) = default;
};

// How part differs from the study it is checked against ("of another study file (SHA-256
// 3f2a... against 9bc1...)"), or empty when it is of the same study.
std::string identityDifference(const StudyIdentity& part, const StudyIdentity& study);

// The program version the summaries record.
const char* programVersion();

// "summary-K-of-N.csv".
std::string shardSummaryName(int shard, int shards);
// Whether name is such a part's name.
bool isShardSummaryName(const std::string& name);

// Whether the row of this index (from 0) in the whole study falls to shard K of N.
inline bool rowInShard(size_t index, int shard, int shards)
{
    return static_cast<int>(index % static_cast<size_t>(shards)) == shard - 1;
}

// The first record of a part: the study and the shard it holds.
struct StudyPartHead
{
    StudyIdentity identity;
    int shard = 0;
    int shards = 0;
};

// A row of a part as a scan finds it: its variant, its units and where its record lies.
struct StudyPartRow
{
    int number = 0;
    std::optional<UnitSystem> units;
    std::uint64_t offset = 0;
    std::uint32_t length = 0;
};

// Reads the part at path record by record: its head, then each row to each. A last record
// cut short (the shard was killed while it wrote) is left out when dropTornEnd, otherwise
// refused; wholeBytes is where the whole records end. false with error set
// ("PATH: line 4: ...").
bool scanStudyPart(const std::string& path, bool dropTornEnd, StudyPartHead& head,
                   const std::function<void(const StudyPartRow&)>& each, std::uint64_t& wholeBytes,
                   std::string& error);

// Only the head: false when path is no part.
bool readStudyPartHead(const std::string& path, StudyPartHead& head);

// The row that a scan found, read again from the part open as fd.
bool readStudyPartRow(int fd, const StudyPartRow& place, StudySummaryRow& row);

class StudyPartWriter
{
  public:
    StudyPartWriter() = default;
    StudyPartWriter(const StudyPartWriter&) = delete;
    StudyPartWriter& operator=(const StudyPartWriter&) = delete;
    ~StudyPartWriter();

    // Starts the part afresh, or with resume keeps the rows of a part of the same study
    // and shard (done[number] is set for each, done sized variants + 1, doneCount counts
    // them) and appends after them. false with error set.
    bool open(const std::string& path, const StudyIdentity& identity, int shard, int shards,
              bool resume, std::vector<bool>& done, int& doneCount, std::string& error);
    // Appends one row in a single write; false with errno kept when it failed.
    bool append(int variantNumber, const StudySummaryRow& row);
    int failure() const { return failure_; }

  private:
    int fd_ = -1;
    int failure_ = 0;
};

} // namespace vexa::runner
