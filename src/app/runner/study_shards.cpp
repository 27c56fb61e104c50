// Writing and reading a study's part, summary-K-of-N.csv.
#include "app/runner/study_shards.h"

#include "app/runner/study_numbers.h"

#include "io/csv_text.h"
#include "io/line_reader.h"
#include "io/safe_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <regex>

namespace vexa::runner {

namespace {

constexpr const char* kPartMark = "vexa-run study part";

std::vector<std::string> identityRecord(const StudyIdentity& identity, int shard, int shards)
{
    std::vector<std::string> fields = {kPartMark,
                                       "sha256 " + identity.sha256,
                                       "version " + identity.version,
                                       "variants " + std::to_string(identity.variants),
                                       "shard " + std::to_string(shard) + "/" +
                                           std::to_string(shards),
                                       "replicates " + std::to_string(identity.replicates),
                                       "barriers " + std::to_string(identity.barriers)};
    fields.insert(fields.end(), identity.columns.begin(), identity.columns.end());
    return fields;
}

bool afterKey(const std::string& field, const char* key, std::string& value)
{
    const std::string prefix = std::string(key) + " ";
    if (field.rfind(prefix, 0) != 0)
        return false;
    value = field.substr(prefix.size());
    return true;
}

bool readIdentity(const CsvRecord& record, StudyPartHead& part)
{
    const std::vector<std::string>& f = record.fields;
    std::string variants, shard, replicates, barriers;
    if (f.size() < 7 || f[0] != kPartMark || !afterKey(f[1], "sha256", part.identity.sha256) ||
        !afterKey(f[2], "version", part.identity.version) ||
        !afterKey(f[3], "variants", variants) ||
        !plainWholeNumber(variants, part.identity.variants) || !afterKey(f[4], "shard", shard) ||
        !afterKey(f[5], "replicates", replicates) ||
        !plainWholeNumber(replicates, part.identity.replicates) ||
        !afterKey(f[6], "barriers", barriers) ||
        !plainWholeNumber(barriers, part.identity.barriers))
        return false;
    const size_t slash = shard.find('/');
    if (slash == std::string::npos || !plainWholeNumber(shard.substr(0, slash), part.shard) ||
        !plainWholeNumber(shard.substr(slash + 1), part.shards))
        return false;
    part.identity.columns.assign(f.begin() + 7, f.end());
    return true;
}

std::optional<UnitSystem> unitsOf(const std::string& text)
{
    if (text == "U.S.")
        return UnitSystem::US;
    if (text == "Metric")
        return UnitSystem::Metric;
    return std::nullopt;
}

std::string rowRecord(int variantNumber, const StudySummaryRow& row)
{
    std::vector<std::string> fields = {std::to_string(variantNumber), ""};
    if (row.units)
        fields[1] = *row.units == UnitSystem::Metric ? "Metric" : "U.S.";
    for (const DataCell& cell : row.cells)
        fields.push_back(cell.text);
    return csvRecord(fields);
}

} // namespace

std::string identityDifference(const StudyIdentity& part, const StudyIdentity& study)
{
    if (part.sha256 != study.sha256 || part.variants != study.variants ||
        part.columns != study.columns)
        return "of another study file (SHA-256 " + part.sha256.substr(0, 12) + "... against " +
               study.sha256.substr(0, 12) + "...)";
    if (part.version != study.version)
        return "of another program version (" + part.version + " against " + study.version + ")";
    if (part.replicates != study.replicates)
        return "run with other --replicates (" + std::to_string(part.replicates) + " against " +
               std::to_string(study.replicates) + "; 0: not given)";
    if (part.barriers != study.barriers)
        return "whose rows' designs hold other barriers (at most " + std::to_string(part.barriers) +
               " against " + std::to_string(study.barriers) + "; a design file changed)";
    return {};
}

const char* programVersion()
{
    return VEXA_VERSION_TEXT;
}

std::string shardSummaryName(int shard, int shards)
{
    return "summary-" + std::to_string(shard) + "-of-" + std::to_string(shards) + ".csv";
}

bool isShardSummaryName(const std::string& name)
{
    static const std::regex partName(R"(summary-[0-9]+-of-[0-9]+\.csv)");
    return std::regex_match(name, partName);
}

namespace {

std::string notAPart(const std::string& path, const std::string& where)
{
    return path + ": " + where + ": not a part of a study written by vexa-run --shard";
}

// The scan of a part; with headOnly it stops after the head.
bool scanPart(const std::string& path, bool dropTornEnd, bool headOnly, StudyPartHead& head,
              const std::function<void(const StudyPartRow&)>& each, std::uint64_t& wholeBytes,
              std::string& error)
{
    LineReader lines;
    if (const FileOutcome opened = lines.open(path); !opened.ok()) {
        error = path + ": cannot be read";
        return false;
    }
    lines.setBudget(std::numeric_limits<std::uint64_t>::max());
    wholeBytes = 0;
    bool haveHead = false;
    std::string text;
    std::uint64_t start = 0;
    int line = 0;
    int first = 0;
    std::vector<CsvRecord> records;
    for (;;) {
        std::string_view piece;
        const LineReader::Read read = lines.next(piece);
        if (read == LineReader::Read::End)
            break;
        if (read != LineReader::Read::Line) {
            error = read == LineReader::Read::TooLong
                        ? notAPart(path, "line " + std::to_string(line + 1))
                        : path + ": cannot be read";
            return false;
        }
        ++line;
        if (text.empty()) {
            start = lines.consumed() - lines.lastLineBytes().size();
            first = line;
        } else {
            text += '\n';
        }
        text += piece;
        if (lines.lastLineCut())
            break; // a record without its line end: cut short
        if (scanCsvQuotes(text).endsInsideQuotes) {
            if (text.size() > kMaxLineBytes) {
                error = notAPart(path, "line " + std::to_string(first));
                return false;
            }
            continue;
        }
        int badLine = 0;
        int badColumn = 0;
        if (!parseCsv(text, records, badLine, badColumn) || records.size() != 1) {
            error = notAPart(path, "line " + std::to_string(first));
            return false;
        }
        const std::vector<std::string>& f = records.front().fields;
        if (!haveHead) {
            if (!readIdentity(records.front(), head)) {
                error = notAPart(path, "line " + std::to_string(first));
                return false;
            }
            haveHead = true;
        } else {
            StudyPartRow row;
            if (f.size() < 2 || !plainWholeNumber(f[0], row.number) || row.number < 1 ||
                row.number > head.identity.variants) {
                error =
                    path + ": line " + std::to_string(first) + ": not a row of the study's summary";
                return false;
            }
            row.units = unitsOf(f[1]);
            row.offset = start;
            row.length = static_cast<std::uint32_t>(lines.consumed() - start);
            each(row);
        }
        wholeBytes = lines.consumed();
        text.clear();
        if (headOnly)
            return true;
    }
    if (!text.empty() && !dropTornEnd) {
        error = path + ": its last row was cut short (the shard did not finish); run the "
                       "shard again with --resume";
        return false;
    }
    if (!haveHead) {
        error = notAPart(path, "empty");
        return false;
    }
    return true;
}

} // namespace

bool scanStudyPart(const std::string& path, bool dropTornEnd, StudyPartHead& head,
                   const std::function<void(const StudyPartRow&)>& each, std::uint64_t& wholeBytes,
                   std::string& error)
{
    return scanPart(path, dropTornEnd, false, head, each, wholeBytes, error);
}

bool readStudyPartHead(const std::string& path, StudyPartHead& head)
{
    std::uint64_t wholeBytes = 0;
    std::string error;
    return scanPart(path, false, true, head, {}, wholeBytes, error);
}

bool readStudyPartRow(int fd, const StudyPartRow& place, StudySummaryRow& row)
{
    std::string bytes(place.length, '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got,
                                  static_cast<off_t>(place.offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += static_cast<size_t>(n);
    }
    std::vector<CsvRecord> records;
    int line = 0;
    int column = 0;
    if (!parseCsv(bytes, records, line, column) || records.size() != 1 ||
        records.front().fields.size() < 2)
        return false;
    const std::vector<std::string>& f = records.front().fields;
    row = StudySummaryRow{};
    row.units = unitsOf(f[1]);
    for (size_t c = 2; c < f.size(); ++c)
        row.cells.push_back(f[c].empty() ? DataCell::empty() : DataCell::textCell(f[c]));
    return true;
}

StudyPartWriter::~StudyPartWriter()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool StudyPartWriter::open(const std::string& path, const StudyIdentity& identity, int shard,
                           int shards, bool resume, std::vector<bool>& done, int& doneCount,
                           std::string& error)
{
    done.assign(static_cast<size_t>(identity.variants) + 1, false);
    doneCount = 0;
    const bool goOn = resume && ::access(path.c_str(), F_OK) == 0;
    if (!goOn) {
        if (const FileOutcome written =
                writeFileAtomically(path, csvRecord(identityRecord(identity, shard, shards)));
            !written.ok()) {
            error = path + ": cannot be written";
            return false;
        }
    }
    fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd_ < 0) {
        error = path + ": cannot be written";
        return false;
    }
    if (!goOn)
        return true;
    StudyPartHead head;
    std::uint64_t wholeBytes = 0;
    const auto each = [&](const StudyPartRow& row) {
        const size_t number = static_cast<size_t>(row.number);
        if (number < done.size() && !done[number]) {
            done[number] = true;
            ++doneCount;
        }
    };
    if (!scanStudyPart(path, true, head, each, wholeBytes, error))
        return false;
    std::string difference = identityDifference(head.identity, identity);
    if (difference.empty() && (head.shard != shard || head.shards != shards))
        difference =
            "of shard " + std::to_string(head.shard) + " of " + std::to_string(head.shards);
    if (!difference.empty()) {
        error = path + ": is a part " + difference + "; run without --resume to start it again";
        return false;
    }
    // A row cut short is gone; the rows before it stay as they are.
    if (::ftruncate(fd_, static_cast<off_t>(wholeBytes)) != 0) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

bool StudyPartWriter::append(int variantNumber, const StudySummaryRow& row)
{
    if (const int error = writeAllBytes(fd_, rowRecord(variantNumber, row)); error != 0) {
        failure_ = error;
        return false;
    }
    return true;
}

} // namespace vexa::runner
