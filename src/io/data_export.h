// The results as data files: one CSV file per table in a folder, or one JSON document.
#pragma once

#include "io/data_tables.h"
#include "io/file_errors.h"
#include "io/rock_record_scratch.h"
#include "io/run_description.h"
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

// One table row as a JSON array.
std::string jsonTableRow(const std::vector<DataCell>& row);

struct DataExportOutcome
{
    FileOutcome outcome;
    std::string path; // the file or folder that failed
};

// Writes NAME.csv for every table into folder, creating it (and its parents) when
// missing. Stops at the first failure; every file written keeps its whole content.
DataExportOutcome writeCsvTables(const std::string& folder, const std::vector<DataTable>& tables);

DataExportOutcome writeJsonDocument(const std::string& path, const RunResults& results,
                                    const std::vector<DataTable>& tables);

// The same document with what the run was made of as fields ("program", "seed",
// "unitSystem", "settings", "rockProperties", "runoutDistances") and, when rocks is
// given, the "rocks" table of every released rock, read from the scratch as it is written.
DataExportOutcome writeJsonDocument(const std::string& path, const RunResults& results,
                                    const std::vector<DataTable>& tables, const RunDescription& run,
                                    const RockRecordScratch* rocks);

} // namespace vexa
