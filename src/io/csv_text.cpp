// Writing CSV fields and records.
#include "io/csv_text.h"

namespace vexa {

std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string csvRecord(const std::vector<std::string>& fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += csvField(fields[i]);
    }
    line += "\r\n";
    return line;
}

CsvQuoteScan scanCsvQuotes(std::string_view text)
{
    CsvQuoteScan scan;
    bool& quoted = scan.endsInsideQuotes;
    bool fieldStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"')
                    ++i;
                else
                    quoted = false;
            }
            continue;
        }
        if (c == '"' && fieldStart)
            quoted = true;
        scan.carriageReturns += c == '\r';
        fieldStart = c == ',' || c == '\r' || c == '\n';
    }
    return scan;
}

bool parseCsv(std::string_view text, std::vector<CsvRecord>& records, int& errorLine,
              int& errorColumn)
{
    records.clear();
    int line = 1;
    size_t i = 0;
    // A final line end does not start another record.
    while (i < text.size()) {
        CsvRecord record;
        record.line = line;
        std::string field;
        bool recordEnded = false;
        while (!recordEnded) {
            field.clear();
            if (i < text.size() && text[i] == '"') {
                ++i;
                for (;;) {
                    if (i >= text.size()) {
                        errorLine = record.line;
                        errorColumn = static_cast<int>(record.fields.size()) + 1;
                        return false;
                    }
                    const char c = text[i++];
                    if (c == '"') {
                        if (i < text.size() && text[i] == '"') {
                            field += '"';
                            ++i;
                            continue;
                        }
                        break;
                    }
                    if (c == '\n')
                        ++line;
                    field += c;
                }
                if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                    errorLine = line;
                    errorColumn = static_cast<int>(record.fields.size()) + 1;
                    return false;
                }
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
                    field += text[i++];
            }
            record.fields.push_back(field);
            if (i >= text.size()) {
                recordEnded = true;
            } else if (text[i] == ',') {
                ++i;
            } else {
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
                ++i;
                ++line;
                recordEnded = true;
            }
        }
        records.push_back(std::move(record));
    }
    return true;
}

} // namespace vexa
