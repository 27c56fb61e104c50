// Writing the data tables as CSV files and as one JSON document.
#include "io/data_export.h"

#include "analysis/runout.h"
#include "io/csv_text.h"
#include "io/json_run_fields.h"
#include "io/json_text.h"
#include "io/rock_records_csv.h"
#include "io/safe_write.h"

#include <cerrno>
#include <filesystem>

namespace vexa {

std::string csvTableBytes(const DataTable& table)
{
    std::string bytes = csvRecord(table.columns);
    std::vector<std::string> fields;
    for (const std::vector<DataCell>& row : table.rows) {
        fields.clear();
        for (const DataCell& cell : row)
            fields.push_back(cell.text);
        bytes += csvRecord(fields);
    }
    return bytes;
}

namespace {

std::string jsonCell(const DataCell& cell)
{
    switch (cell.kind) {
    case DataCell::Kind::Number:
        // JSON has no infinity or NaN; a completed run holds none, but stay valid.
        return cell.text.find_first_of("in") == std::string::npos ? cell.text : "null";
    case DataCell::Kind::Text:
        return jsonString(cell.text);
    case DataCell::Kind::Empty:
        break;
    }
    return "null";
}

std::string jsonColumns(const std::vector<std::string>& columns)
{
    std::string out = "[";
    for (size_t i = 0; i < columns.size(); ++i)
        out += (i ? ", " : "") + jsonString(columns[i]);
    return out + "]";
}

std::string jsonTable(const DataTable& table)
{
    std::string out = "{\"name\": " + jsonString(table.name) + ",\n   \"columns\": ";
    out += jsonColumns(table.columns);
    out += ",\n   \"rows\": [";
    for (size_t r = 0; r < table.rows.size(); ++r)
        out += (r ? ",\n    " : "\n    ") + jsonTableRow(table.rows[r]);
    out += "]}";
    return out;
}

// The document up to its closing brace.
std::string jsonDocumentBody(const RunResults& results, const std::vector<DataTable>& tables)
{
    const UnitTexts& u = unitTexts(results.units);
    std::string out = "{\n";
    out += " \"input\": " + jsonString(results.filePath) + ",\n";
    out += " \"rock\": " + jsonString(results.rockDescription) + ",\n";
    out += " \"units\": {\"length\": " + jsonString(u.length) +
           ", \"velocity\": " + jsonString(u.velocity) + ", \"mass\": " + jsonString(u.mass) +
           ", \"energy\": " + jsonString(u.energy) + ", \"density\": " + jsonString(u.density) +
           "},\n";
    out += " \"rocksReleased\": " + std::to_string(results.numberOfRocks) + ",\n";
    out += " \"rocksStoppedOnSlope\": " + std::to_string(analysis::rocksStoppedOnSlope(results)) +
           ",\n";
    out += " \"tables\": [";
    for (size_t i = 0; i < tables.size(); ++i)
        out += (i ? ",\n  " : "\n  ") + jsonTable(tables[i]);
    out += "\n ]";
    return out;
}

} // namespace

std::string jsonTableRow(const std::vector<DataCell>& row)
{
    std::string out = "[";
    for (size_t c = 0; c < row.size(); ++c)
        out += (c ? ", " : "") + jsonCell(row[c]);
    return out + "]";
}

std::string jsonDocumentBytes(const RunResults& results, const std::vector<DataTable>& tables)
{
    return jsonDocumentBody(results, tables) + "\n}\n";
}

std::vector<std::string> csvTableFiles()
{
    std::vector<std::string> names = {"statistics.csv"};
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        names.push_back("bounce-distribution-" + std::to_string(k) + ".csv");
        names.push_back("velocity-distribution-" + std::to_string(k) + ".csv");
        names.push_back("energy-distribution-" + std::to_string(k) + ".csv");
    }
    for (const char* name : {"along-slope.csv", "cell-end.csv", "rocks-stopped.csv", "runout.csv",
                             "rock-percentiles.csv", "runout-curve.csv", "runout-distances.csv",
                             "rocks.csv", "barriers.csv", "distributions.csv", "rock-classes.csv"})
        names.emplace_back(name);
    return names;
}

DataExportOutcome writeCsvTables(const std::string& folder, const std::vector<DataTable>& tables)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        const int code = error ? error.value() : ENOTDIR;
        return {FileOutcome::fromErrno(code), folder};
    }
    // Every table is written to its temporary file first, so that a full disk leaves
    // the old set whole instead of a mix of old and new tables.
    struct Table
    {
        std::string path;
        PreparedWrite write;
    };
    std::vector<Table> prepared;
    for (const DataTable& table : tables) {
        std::string path = (std::filesystem::path(folder) / (table.name + ".csv")).string();
        PreparedWrite write = prepareFileWrite(path, csvTableBytes(table));
        if (!write.ok())
            return {write.outcome(), path};
        prepared.push_back({std::move(path), std::move(write)});
    }
    for (Table& table : prepared) {
        if (const FileOutcome outcome = table.write.commit(); !outcome.ok())
            return {outcome, table.path};
    }
    return {};
}

DataExportOutcome writeJsonDocument(const std::string& path, const RunResults& results,
                                    const std::vector<DataTable>& tables)
{
    return {writeFileAtomically(path, jsonDocumentBytes(results, tables)), path};
}

DataExportOutcome writeJsonDocument(const std::string& path, const RunResults& results,
                                    const std::vector<DataTable>& tables, const RunDescription& run,
                                    const RockRecordScratch* rocks)
{
    if (rocks && !rocks->ok())
        return {FileOutcome::fromErrno(rocks->error()), path};
    const std::string body =
        jsonDocumentBody(results, tables) + ",\n" + jsonRunFields(results, run);
    PreparedWrite write = prepareFileWrite(path, [&](const AppendBytes& append) {
        if (!append(body))
            return false;
        if (rocks) {
            if (!append(",\n \"rocks\": {\"columns\": " + jsonColumns(rockRecordColumns(results)) +
                        ",\n   \"rows\": [") ||
                !produceRockRecordsJsonRows(results, *rocks, append) || !append("]}"))
                return false;
        }
        return append("\n}\n");
    });
    return {write.ok() ? write.commit() : write.outcome(), path};
}

} // namespace vexa
