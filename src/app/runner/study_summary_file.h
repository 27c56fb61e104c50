// summary.csv of a study of any size: each row goes to a nameless temporary file as
// soon as the rows before it are done, so that memory holds only the rows that came
// early; at the end the header (whose units depend on every row) and the rows become
// the summary in one safe write.
#pragma once

#include "app/runner/study_summary.h"
#include "io/file_errors.h"

#include <map>
#include <string>

namespace vexa::runner {

class StudySummaryFile
{
  public:
    StudySummaryFile() = default;
    StudySummaryFile(const StudySummaryFile&) = delete;
    StudySummaryFile& operator=(const StudySummaryFile&) = delete;
    ~StudySummaryFile();

    // The temporary file, in folder (it vanishes with the program, however it ends).
    FileOutcome open(const std::string& folder);
    // The row of variant `number` (from 1), in any order.
    void add(int number, const StudySummaryRow& row);
    // The rows written in order so far: variants 1 to settled() are done with.
    int settled() const { return written_; }
    // Writes path: the header and every row.
    FileOutcome write(const std::string& path);

  private:
    int fd_ = -1;
    FileOutcome failure_;
    StudySummaryUnits units_;
    std::map<int, std::string> early_; // records of rows whose predecessors still run
    int written_ = 0;
};

} // namespace vexa::runner
