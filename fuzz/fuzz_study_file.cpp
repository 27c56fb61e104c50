// Any bytes as a study file, read as a study runs it: once to count the rows, then row by
// row. Both passes give the same rows, each row has a cell for every column and no NUL
// byte, and a file without carriage returns gives exactly the rows, on the same lines, of
// the whole-file CSV reading.
#include "app/runner/study_file.h"
#include "fuzz_support.h"
#include "io/csv_text.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

using vexa::fuzzing::require;
using namespace vexa;
using namespace vexa::runner;

namespace {

bool blankRow(const std::vector<std::string>& fields)
{
    for (const std::string& field : fields) {
        if (field.find_first_not_of(" \t") != std::string::npos)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = (vexa::fuzzing::scratchFolder("study") / "study.csv").string();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        require(file.good());
    }

    StudyReader reader;
    StudyPlan plan;
    std::string error;
    std::vector<StudyVariant> first;
    const int status = readStudyFile(path, reader, plan, error,
                                     [&first](const StudyVariant& v) { first.push_back(v); });
    require(status == ExitDone || status == ExitRefused || status == ExitFileError);
    require((status == ExitDone) == error.empty());
    if (status != ExitDone)
        return 0;
    require(plan.columnOf("input") > 0);
    require(plan.variantCount == static_cast<int>(first.size()) && plan.variantCount > 0);

    StudyVariant variant;
    int count = 0;
    int line = 1;
    while (reader.next(variant)) {
        const StudyVariant& before = first[static_cast<size_t>(count)];
        require(variant.number == ++count);
        require(variant.line > line);
        line = variant.line;
        require(variant.line == before.line && variant.cells == before.cells);
        require(variant.cells.size() == plan.columns.size());
        // A NUL byte reaches no summary.
        for (const std::string& cell : variant.cells)
            require(cell.find('\0') == std::string::npos);
    }
    require(reader.status() == ExitDone && count == plan.variantCount);

    // Without carriage returns the lines are the same however the file is cut up.
    std::string_view whole = bytes;
    if (whole.substr(0, 3) == "\xEF\xBB\xBF")
        whole.remove_prefix(3);
    if (whole.find('\r') != std::string_view::npos)
        return 0;
    std::vector<CsvRecord> records;
    int badLine = 0, badColumn = 0;
    require(parseCsv(whole, records, badLine, badColumn));
    size_t row = 0;
    for (size_t r = 1; r < records.size(); ++r) {
        if (blankRow(records[r].fields))
            continue;
        require(row < first.size());
        require(records[r].line == first[row].line);
        ++row;
    }
    require(row == first.size());
    return 0;
}
