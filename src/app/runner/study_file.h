// A study file: a CSV file with a header row of column names (input and the runner's
// setting options without their dashes, and seed) and one row per variant; a blank
// cell takes the default. It is read row by row within bounds, so that a study of any
// number of rows holds only the rows being run in memory.
#pragma once

#include "app/runner/runner.h"
#include "app/runner/runner_options.h"
#include "app/runner/sha256.h"
#include "io/line_reader.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vexa::runner {

struct StudyVariant
{
    int number = 0; // 1, 2, ... in the order of the rows
    int line = 0;   // the file line the row starts on
    RunnerOptions options;
    std::vector<std::string> cells; // the row's texts, one per column
    // Set when the row itself cannot be read: "line 4, column 3 (seed): ...".
    std::string error;
};

struct StudyPlan
{
    std::vector<std::string> columns;
    int variantCount = 0; // the rows below the header that are not blank
    std::string sha256;   // of the whole study file, as its rows were read
    int barrierCount = 0; // the most barriers and lines the design of any row holds

    // The column (from 1) named name, or 0.
    int columnOf(const std::string& name) const;
};

// The most a study file may hold; a line holds at most kMaxLineBytes.
inline constexpr std::uint64_t kMaxStudyBytes = std::uint64_t{512} << 20;

// Reads a study's rows one at a time: only a regular file, lines and the whole file
// within their bounds. A UTF-8 byte order mark before the header is skipped.
class StudyReader
{
  public:
    // Opens path and reads its header into plan. ExitDone, or ExitFileError when the
    // file cannot be read and ExitRefused when it is not a study, with error set.
    int open(const std::string& path, StudyPlan& plan, std::string& error);
    // The next variant, blank rows skipped: true with variant filled (a bad row only sets
    // variant.error); false at the end of the file or when the file failed, as status()
    // and error() then say.
    bool next(StudyVariant& variant);
    // Back to the first variant.
    int rewind(std::string& error);

    int status() const { return status_; }
    const std::string& error() const { return error_; }
    // The SHA-256 of the bytes read since the file was opened or rewound.
    std::string sha256() const;

  private:
    bool nextRecord();
    bool failed(int status, const std::string& message);

    std::string path_;
    const StudyPlan* plan_ = nullptr;
    LineReader lines_;
    int line_ = 0;                                                 // the last line read
    std::deque<std::pair<int, std::vector<std::string>>> records_; // line and fields
    int variants_ = 0;
    Sha256 sha256_;
    int status_ = ExitDone;
    std::string error_;
};

// Opens the study at path and reads every row once, counting them into plan and
// handing each to `each`, so that nothing runs unless the whole file is a study. A
// relative input path in a row is taken from the study file's folder. On success the
// reader is back at the first variant and plan.sha256 is set. ExitFileError when the
// file cannot be read, ExitRefused when it is not a study (its header is wrong or it has
// no rows), with error set.
int readStudyFile(const std::string& path, StudyReader& reader, StudyPlan& plan, std::string& error,
                  const std::function<void(const StudyVariant&)>& each = {});

// "line 3, column 2 (rocks)".
std::string studyPlace(int line, int column, const std::string& name);

} // namespace vexa::runner
