// Reading a study file into its variants, one row at a time.
#include "app/runner/study_file.h"

#include "app/runner/barrier_columns.h"
#include "app/runner/catchment_columns.h"
#include "app/runner/runner_design.h"

#include "io/csv_text.h"
#include "io/file_errors.h"

#include <algorithm>
#include <filesystem>

namespace vexa::runner {

namespace {

constexpr const char* kInputColumn = "input";
constexpr const char* kSeedColumn = "seed";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool knownColumn(const std::string& name)
{
    return name == kInputColumn || name == kSeedColumn || runSettingOfOption(name).has_value() ||
           name == "replicates" || isShapeOrTagColumn(name) || barrierColumn(name);
}

bool blank(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

// A NUL byte would cut a setting short: the row is refused at its first one, and the
// summary shows its cells without them.
void refuseNulBytes(const StudyPlan& plan, StudyVariant& variant)
{
    for (size_t c = 0; c < variant.cells.size(); ++c) {
        std::string& cell = variant.cells[c];
        if (cell.find('\0') == std::string::npos)
            continue;
        if (variant.error.empty())
            variant.error = studyPlace(variant.line, static_cast<int>(c) + 1, plan.columns[c]) +
                            ": the cell holds a NUL byte";
        std::erase(cell, '\0');
    }
}

// The row's input, and with a design file the design's options, which the row's other
// cells then override; false with variant.error.
bool readInput(const StudyPlan& plan, const std::filesystem::path& folder, StudyVariant& variant)
{
    const int column = plan.columnOf(kInputColumn);
    const std::string& text = variant.cells[static_cast<size_t>(column - 1)];
    if (blank(text)) {
        variant.error =
            studyPlace(variant.line, column, kInputColumn) + ": no input data file given";
        return false;
    }
    const std::filesystem::path input(text);
    variant.options.input = input.is_absolute() ? text : (folder / input).string();
    if (!isDesignFilePath(variant.options.input))
        return true;
    const std::string error = applyRowDesign(variant.options.input, variant.options);
    if (!error.empty())
        variant.error = studyPlace(variant.line, column, kInputColumn) + ": " + error;
    return error.empty();
}

// Fills the variant's options from its cells; false with variant.error on a bad cell.
bool readRow(const StudyPlan& plan, const std::filesystem::path& folder, StudyVariant& variant)
{
    if (!readInput(plan, folder, variant))
        return false;
    for (size_t c = 0; c < plan.columns.size(); ++c) {
        const std::string& name = plan.columns[c];
        const std::string& text = variant.cells[c];
        const int column = static_cast<int>(c) + 1;
        if (name == kSeedColumn) {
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
        } else if (const std::optional<BarrierColumn> barrier = barrierColumn(name);
                   barrier && !blank(text)) {
            const std::string why = applyBarrierColumn(*barrier, text, variant.options.designPath,
                                                       variant.options.barriers);
            if (!why.empty()) {
                variant.error = studyPlace(variant.line, column, name) + ": " + why;
                return false;
            }
        } else if (const auto setting = runSettingOfOption(name); setting && !blank(text)) {
            // Read exactly as the option's text would be; no longer the design's.
            variant.options.setting(*setting) = text;
            variant.options.designPlaces.erase("--" + name);
        }
    }
    return true;
}

std::string openFailure(const std::string& path, const FileOutcome& outcome)
{
    const auto message = fileErrorMessage(FileErrorTable::Open, outcome.condition);
    std::string text = path + ": " + (message ? message->message : "cannot be read");
    if (const std::string reason = failureReason(outcome); !reason.empty())
        text += " (" + reason + ")";
    return text;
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

bool StudyReader::failed(int status, const std::string& message)
{
    status_ = status;
    error_ = path_ + message;
    records_.clear();
    return false;
}

// Reads the next record into records_ (a line, or several when a quoted cell holds line
// breaks; a lone CR ends a record too); false at the end or on a failure.
bool StudyReader::nextRecord()
{
    if (status_ != ExitDone)
        return false;
    std::string text;
    int first = line_ + 1;
    for (;;) {
        std::string_view line;
        const LineReader::Read read = lines_.next(line);
        if (read == LineReader::Read::Failed) {
            status_ = ExitFileError;
            error_ = openFailure(path_, lines_.failure());
            return false;
        }
        if (read == LineReader::Read::TooLong)
            return failed(ExitFileError,
                          ", line " + std::to_string(line_ + 1) +
                              ": the study passes its bounds (lines of at most 1 MiB, at most "
                              "512 MiB in all)");
        if (read == LineReader::Read::End) {
            if (text.empty())
                return false;
            break; // a quoted cell left open: parseCsv names it
        }
        sha256_.add(lines_.lastLineBytes());
        ++line_;
        if (line_ == 1 && line.substr(0, kByteOrderMark.size()) == kByteOrderMark)
            line.remove_prefix(kByteOrderMark.size());
        // An empty line below the header is no row: skipped at once, however many.
        if (line.empty() && text.empty() && line_ > 1)
            continue;
        if (text.empty())
            first = line_;
        else
            text += '\n';
        text += line;
        if (!scanCsvQuotes(text).endsInsideQuotes)
            break;
        if (text.size() > kMaxLineBytes)
            return failed(ExitFileError,
                          ", line " + std::to_string(first) + ": a quoted cell passes 1 MiB");
    }
    // Lines as a spreadsheet counts them: a lone CR ends one too.
    line_ += scanCsvQuotes(text).carriageReturns;
    std::vector<CsvRecord> records;
    int badLine = 0;
    int badColumn = 0;
    if (!parseCsv(text, records, badLine, badColumn))
        return failed(ExitRefused, ": line " + std::to_string(first + badLine - 1) + ", column " +
                                       std::to_string(badColumn) +
                                       ": a quoted cell is not closed properly");
    for (CsvRecord& record : records)
        records_.emplace_back(first + record.line - 1, std::move(record.fields));
    // An empty line is a record of one empty field, which the rows skip as blank.
    if (records.empty())
        records_.emplace_back(first, std::vector<std::string>{std::string()});
    return true;
}

int StudyReader::open(const std::string& path, StudyPlan& plan, std::string& error)
{
    path_ = path;
    plan_ = &plan;
    plan = StudyPlan{};
    status_ = ExitDone;
    sha256_ = Sha256{};
    if (const FileOutcome opened = lines_.open(path); !opened.ok()) {
        error = openFailure(path, opened);
        return status_ = ExitFileError;
    }
    lines_.setBudget(kMaxStudyBytes);
    if (!nextRecord() && status_ == ExitDone)
        failed(ExitRefused, ": the study is empty; its first line names the columns");
    if (status_ != ExitDone) {
        error = error_;
        return status_;
    }
    const std::vector<std::string> header = std::move(records_.front().second);
    records_.pop_front();
    for (const std::string& field : header) {
        std::string name = field;
        const size_t first = name.find_first_not_of(" \t");
        name = first == std::string::npos ? std::string() : name.substr(first);
        name.erase(name.find_last_not_of(" \t") + 1);
        const int column = static_cast<int>(plan.columns.size()) + 1;
        if (name.find('\0') != std::string::npos) {
            failed(ExitRefused,
                   ": line 1, column " + std::to_string(column) + ": the name holds a NUL byte");
            break;
        }
        const std::string place = studyPlace(1, column, name);
        if (!knownColumn(name)) {
            failed(ExitRefused, ": " + place +
                                    ": unknown column; columns are input, rocks, vx, vy, "
                                    "density, shape, diameter, length, thickness, "
                                    "start-cell, end-cell, seed, replicates, barrierK-x, "
                                    "barrierK-height, barrierK-capacity, " +
                                    shapeColumnNames());
            break;
        }
        if (plan.columnOf(name) != 0) {
            failed(ExitRefused, ": " + place + ": the column is named twice");
            break;
        }
        plan.columns.push_back(name);
    }
    if (status_ == ExitDone && plan.columnOf(kInputColumn) == 0)
        failed(ExitRefused, ": line 1: the study needs an input column");
    error = error_;
    return status_;
}

bool StudyReader::next(StudyVariant& variant)
{
    for (;;) {
        if (records_.empty() && !nextRecord())
            return false;
        auto [line, fields] = std::move(records_.front());
        records_.pop_front();
        bool empty = true;
        for (const std::string& field : fields)
            empty = empty && blank(field);
        if (empty)
            continue; // a spreadsheet's blank line between groups
        const StudyPlan& plan = *plan_;
        variant = StudyVariant{};
        variant.number = ++variants_;
        variant.line = line;
        variant.cells = std::move(fields);
        if (variant.cells.size() > plan.columns.size()) {
            const int column = static_cast<int>(plan.columns.size()) + 1;
            variant.error = "line " + std::to_string(line) + ", column " + std::to_string(column) +
                            ": more cells than the header has columns";
        }
        // Cells a short row leaves out are blank.
        variant.cells.resize(plan.columns.size());
        refuseNulBytes(plan, variant);
        if (variant.error.empty())
            readRow(plan, std::filesystem::path(path_).parent_path(), variant);
        return true;
    }
}

std::string StudyReader::sha256() const
{
    Sha256 copy = sha256_;
    return copy.hex();
}

int StudyReader::rewind(std::string& error)
{
    if (const FileOutcome rewound = lines_.rewind(); !rewound.ok()) {
        error = openFailure(path_, rewound);
        return status_ = ExitFileError;
    }
    line_ = 0;
    variants_ = 0;
    sha256_ = Sha256{};
    records_.clear();
    status_ = ExitDone;
    // The header, read already.
    if (nextRecord())
        records_.pop_front();
    error.clear();
    return ExitDone;
}

int readStudyFile(const std::string& path, StudyReader& reader, StudyPlan& plan, std::string& error,
                  const std::function<void(const StudyVariant&)>& each)
{
    if (const int status = reader.open(path, plan, error); status != ExitDone)
        return status;
    StudyVariant variant;
    while (reader.next(variant)) {
        ++plan.variantCount;
        plan.barrierCount =
            std::max(plan.barrierCount, static_cast<int>(variant.options.barriers.size()));
        if (each)
            each(variant);
    }
    if (reader.status() != ExitDone) {
        error = reader.error();
        return reader.status();
    }
    if (plan.variantCount == 0) {
        error = path + ": the study has no rows below its header";
        return ExitRefused;
    }
    plan.sha256 = reader.sha256();
    return reader.rewind(error);
}

} // namespace vexa::runner
