// CSV in the common spreadsheet form: fields separated by commas, records ended by
// CR LF, a field quoted (its quotes doubled) when it holds a comma, a quote or a line
// break.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

std::string csvField(std::string_view text);
// One record with its CR LF.
std::string csvRecord(const std::vector<std::string>& fields);

// CSV text read as parseCsv reads it: a quote opens a field only at its start, and a
// doubled quote inside one is a quote. A reader of lines joins them until a record is
// whole.
struct CsvQuoteScan
{
    bool endsInsideQuotes = false;
    // The CRs outside quoted fields: each ends a row (as a line end) within one line.
    int carriageReturns = 0;
};
CsvQuoteScan scanCsvQuotes(std::string_view text);

struct CsvRecord
{
    int line = 0; // the line the record starts on, from 1
    std::vector<std::string> fields;
};

// Reads CSV text (records ended by CR LF or LF, quoted fields may hold commas, doubled
// quotes and line breaks). On an unclosed quote or text after a closing quote returns
// false and sets errorLine and errorColumn (the field, from 1).
bool parseCsv(std::string_view text, std::vector<CsvRecord>& records, int& errorLine,
              int& errorColumn);

} // namespace vexa
