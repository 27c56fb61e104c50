// A study's part on disk: summary-K-of-N.csv, to which each finished row is appended at
// once, so that --resume can skip the rows already done and --merge can join the parts.
// Its first record names the study (the study file's SHA-256, the program version, the
// number of variants, the shard and the study's columns); each further record is one
// summary row, its units first.
#pragma once

#include "app/runner/study_summary.h"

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

    friend bool operator==(const StudyIdentity&, const StudyIdentity&) = default;
};

// How part differs from the study it is checked against ("of another study file (SHA-256
// 3f2a... against 9bc1...)"), or empty when it is of the same study.
std::string identityDifference(const StudyIdentity& part, const StudyIdentity& study);

// The program version the summaries record.
const char* programVersion();

// "summary-K-of-N.csv".
std::string shardSummaryName(int shard, int shards);

// Whether the row of this index (from 0) in the whole study falls to shard K of N.
inline bool rowInShard(size_t index, int shard, int shards)
{
    return static_cast<int>(index % static_cast<size_t>(shards)) == shard - 1;
}

struct StudyPart
{
    StudyIdentity identity;
    int shard = 0;
    int shards = 0;
    std::vector<int> variantNumbers; // in the order the rows were appended
    std::vector<StudySummaryRow> rows;
};

// Reads a part. A last record cut short (the shard was killed while it wrote) is left
// out when dropTornEnd, otherwise refused. false with error set ("PATH: line 4: ...").
bool readStudyPart(const std::string& path, bool dropTornEnd, StudyPart& part, std::string& error);

class StudyPartWriter
{
  public:
    StudyPartWriter() = default;
    StudyPartWriter(const StudyPartWriter&) = delete;
    StudyPartWriter& operator=(const StudyPartWriter&) = delete;
    ~StudyPartWriter();

    // Starts the part afresh, or with resume keeps the rows of a part of the same study
    // and shard (done returns them) and appends after them. false with error set.
    bool open(const std::string& path, const StudyIdentity& identity, int shard, int shards,
              bool resume, StudyPart& done, std::string& error);
    // Appends one row in a single write; false with errno kept when it failed.
    bool append(int variantNumber, const StudySummaryRow& row);
    int failure() const { return failure_; }

  private:
    int fd_ = -1;
    int failure_ = 0;
};

} // namespace vexa::runner
