// Reading a study file into its variants.
#include "app/runner/study_file.h"

#include "app/runner/catchment_columns.h"

#include "io/csv_text.h"
#include "io/file_errors.h"
#include "io/safe_write.h"

#include <cstring>
#include <filesystem>

namespace vexa::runner {

namespace {

constexpr const char* kInputColumn = "input";
constexpr const char* kSeedColumn = "seed";

bool knownColumn(const std::string& name)
{
    return name == kInputColumn || name == kSeedColumn || settingOption(name) != nullptr ||
           name == "replicates" || isShapeOrTagColumn(name);
}

bool blank(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

// Fills the variant's options from its cells; false with variant.error on a bad cell.
bool readRow(const StudyPlan& plan, const std::filesystem::path& folder, StudyVariant& variant)
{
    for (size_t c = 0; c < plan.columns.size(); ++c) {
        const std::string& name = plan.columns[c];
        const std::string& text = variant.cells[c];
        const int column = static_cast<int>(c) + 1;
        if (name == kInputColumn) {
            if (blank(text)) {
                variant.error =
                    studyPlace(variant.line, column, name) + ": no input data file given";
                return false;
            }
            const std::filesystem::path input(text);
            variant.options.input = input.is_absolute() ? text : (folder / input).string();
        } else if (name == kSeedColumn) {
            if (!blank(text) && !parseSeed(text, variant.options.seed)) {
                variant.error = studyPlace(variant.line, column, name) +
                                ": the seed needs a whole number from 0 to 16777215, not '" + text +
                                "'";
                return false;
            }
        } else if (name == "replicates") {
            std::string why;
            if (!blank(text) && !parseReplicates(text, variant.options.replicates, why)) {
                variant.error = studyPlace(variant.line, column, name) + ": the replicates need " +
                                "a whole number from 1 to 100000, not '" + text + "'";
                return false;
            }
        } else if (settingOption(name) && !blank(text)) {
            // Read exactly as the option's text would be.
            variant.options.*settingOption(name) = text;
        }
    }
    return true;
}

} // namespace

int StudyPlan::columnOf(const std::string& name) const
{
    for (size_t c = 0; c < columns.size(); ++c) {
        if (columns[c] == name)
            return static_cast<int>(c) + 1;
    }
    return 0;
}

std::string studyPlace(int line, int column, const std::string& name)
{
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (" + name +
           ")";
}

int readStudyFile(const std::string& path, StudyPlan& plan, std::string& error)
{
    std::string bytes;
    const FileOutcome read = readWholeFile(path, bytes);
    if (!read.ok()) {
        const auto message = fileErrorMessage(FileErrorTable::Open, read.condition);
        error = path + ": " + (message ? message->message : "cannot be read");
        return ExitFileError;
    }
    std::vector<CsvRecord> records;
    int badLine = 0;
    int badColumn = 0;
    if (!parseCsv(bytes, records, badLine, badColumn)) {
        error = path + ": line " + std::to_string(badLine) + ", column " +
                std::to_string(badColumn) + ": a quoted cell is not closed properly";
        return ExitRefused;
    }
    if (records.empty()) {
        error = path + ": the study is empty; its first line names the columns";
        return ExitRefused;
    }

    plan = StudyPlan{};
    for (const std::string& field : records.front().fields) {
        std::string name = field;
        const size_t first = name.find_first_not_of(" \t");
        name = first == std::string::npos ? std::string() : name.substr(first);
        name.erase(name.find_last_not_of(" \t") + 1);
        const std::string place =
            path + ": " + studyPlace(1, static_cast<int>(plan.columns.size()) + 1, name);
        if (!knownColumn(name)) {
            error = place + ": unknown column; columns are input, rocks, vx, vy, density, "
                            "shape, diameter, length, thickness, start-cell, end-cell, seed, "
                            "replicates, " + shapeColumnNames();
            return ExitRefused;
        }
        if (plan.columnOf(name) != 0) {
            error = place + ": the column is named twice";
            return ExitRefused;
        }
        plan.columns.push_back(name);
    }
    if (plan.columnOf(kInputColumn) == 0) {
        error = path + ": line 1: the study needs an input column";
        return ExitRefused;
    }

    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    for (size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        bool empty = true;
        for (const std::string& field : record.fields)
            empty = empty && blank(field);
        if (empty)
            continue; // a spreadsheet's blank line between groups
        StudyVariant variant;
        variant.number = static_cast<int>(plan.variants.size()) + 1;
        variant.line = record.line;
        variant.cells = record.fields;
        if (variant.cells.size() > plan.columns.size()) {
            const int column = static_cast<int>(plan.columns.size()) + 1;
            variant.error = "line " + std::to_string(record.line) + ", column " +
                            std::to_string(column) + ": more cells than the header has columns";
        }
        // Cells a short row leaves out are blank.
        variant.cells.resize(plan.columns.size());
        if (variant.error.empty())
            readRow(plan, folder, variant);
        plan.variants.push_back(std::move(variant));
    }
    if (plan.variants.empty()) {
        error = path + ": the study has no rows below its header";
        return ExitRefused;
    }
    return ExitDone;
}

} // namespace vexa::runner
