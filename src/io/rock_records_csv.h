// The rocks table: one row per released rock, as rocks.csv and as the "rocks" table of
// the JSON document, made from the run's scratch records piece by piece.
#pragma once

#include "io/data_tables.h"
#include "io/file_errors.h"
#include "io/rock_record_scratch.h"
#include "io/safe_write.h"
#include "model/run_results.h"

#include <string>
#include <vector>

namespace vexa {

// Rock, release X and Y, End ("stopped" or "left slope"), stop X, first impact X, the
// highest bounce height and energy, then for each analysis point of the run: passed (1
// or 0), velocity, bounce height and energy there (empty when it did not pass).
std::vector<std::string> rockRecordColumns(const RunResults& results);
std::vector<DataCell> rockRecordCells(const RockRecord& record, const RunResults& results);

// The whole CSV (header and rows) in pieces; false when the scratch cannot be read or a
// piece was refused.
bool produceRockRecordsCsv(const RunResults& results, const RockRecordScratch& rocks,
                           const AppendBytes& append);

// The rows of the JSON table, each a JSON array, separated as the document's tables are.
bool produceRockRecordsJsonRows(const RunResults& results, const RockRecordScratch& rocks,
                                const AppendBytes& append);

FileOutcome writeRockRecordsCsv(const std::string& path, const RunResults& results,
                                const RockRecordScratch& rocks);

} // namespace vexa
