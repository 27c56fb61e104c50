// The results as data files: one CSV file per table in a folder, or one JSON document.
#pragma once

#include "io/data_tables.h"
#include "io/file_errors.h"
#include "model/run_results.h"

#include <string>
#include <vector>

namespace vexa {

// A table as CSV: its header row, then its rows.
std::string csvTableBytes(const DataTable& table);

// {"input": path, "rock": description, "units": {...}, "rocksReleased": N,
//  "rocksStoppedOnSlope": n, "tables": [{"name", "columns", "rows"}, ...]}; a number
// cell is a JSON number, an empty cell null.
std::string jsonDocumentBytes(const RunResults& results, const std::vector<DataTable>& tables);

struct DataExportOutcome
{
    FileOutcome outcome;
    std::string path; // the file or folder that failed
};

// Writes NAME.csv for every table into folder, creating it (and its parents) when
// missing. The tables are written as one set: every old table stays as it was unless
// all the new ones were written.
// The name of every file writeCsvTables may write ("statistics.csv", ...).
std::vector<std::string> csvTableFiles();

DataExportOutcome writeCsvTables(const std::string& folder, const std::vector<DataTable>& tables);

DataExportOutcome writeJsonDocument(const std::string& path, const RunResults& results,
                                    const std::vector<DataTable>& tables);

} // namespace vexa
