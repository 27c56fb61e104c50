// Writing and reading a study's part, summary-K-of-N.csv.
#include "app/runner/study_shards.h"

#include "app/runner/study_numbers.h"

#include "io/csv_text.h"
#include "io/safe_write.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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
                                       "replicates " + std::to_string(identity.replicates)};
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

bool readIdentity(const CsvRecord& record, StudyPart& part)
{
    const std::vector<std::string>& f = record.fields;
    std::string variants, shard, replicates;
    if (f.size() < 6 || f[0] != kPartMark || !afterKey(f[1], "sha256", part.identity.sha256) ||
        !afterKey(f[2], "version", part.identity.version) ||
        !afterKey(f[3], "variants", variants) ||
        !plainWholeNumber(variants, part.identity.variants) || !afterKey(f[4], "shard", shard) ||
        !afterKey(f[5], "replicates", replicates) ||
        !plainWholeNumber(replicates, part.identity.replicates))
        return false;
    const size_t slash = shard.find('/');
    if (slash == std::string::npos || !plainWholeNumber(shard.substr(0, slash), part.shard) ||
        !plainWholeNumber(shard.substr(slash + 1), part.shards))
        return false;
    part.identity.columns.assign(f.begin() + 6, f.end());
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

bool readStudyPart(const std::string& path, bool dropTornEnd, StudyPart& part, std::string& error)
{
    std::string bytes;
    if (const FileOutcome read = readWholeFile(path, bytes); !read.ok()) {
        error = path + ": cannot be read";
        return false;
    }
    const size_t end = bytes.rfind("\r\n");
    const size_t complete = end == std::string::npos ? 0 : end + 2;
    if (complete < bytes.size()) {
        if (!dropTornEnd) {
            error = path + ": its last row was cut short (the shard did not finish); run the "
                           "shard again with --resume";
            return false;
        }
        bytes.resize(complete);
    }
    std::vector<CsvRecord> records;
    int line = 0, column = 0;
    if (!parseCsv(bytes, records, line, column) || records.empty() ||
        !readIdentity(records.front(), part)) {
        error = path + ": " +
                (records.empty() ? std::string("empty") : "line " + std::to_string(line)) +
                ": not a part of a study written by vexa-run --shard";
        return false;
    }
    for (size_t r = 1; r < records.size(); ++r) {
        const std::vector<std::string>& f = records[r].fields;
        int number = 0;
        if (f.size() < 2 || !plainWholeNumber(f[0], number) || number < 1 ||
            number > part.identity.variants) {
            error = path + ": line " + std::to_string(records[r].line) +
                    ": not a row of the study's summary";
            return false;
        }
        StudySummaryRow row;
        row.units = unitsOf(f[1]);
        for (size_t c = 2; c < f.size(); ++c)
            row.cells.push_back(f[c].empty() ? DataCell::empty() : DataCell::textCell(f[c]));
        part.variantNumbers.push_back(number);
        part.rows.push_back(std::move(row));
    }
    return true;
}

StudyPartWriter::~StudyPartWriter()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool StudyPartWriter::open(const std::string& path, const StudyIdentity& identity, int shard,
                           int shards, bool resume, StudyPart& done, std::string& error)
{
    std::string kept;
    if (resume && ::access(path.c_str(), F_OK) == 0) {
        if (!readStudyPart(path, true, done, error))
            return false;
        std::string difference = identityDifference(done.identity, identity);
        if (difference.empty() && (done.shard != shard || done.shards != shards))
            difference =
                "of shard " + std::to_string(done.shard) + " of " + std::to_string(done.shards);
        if (!difference.empty()) {
            error = path + ": is a part " + difference + "; run without --resume to start it again";
            return false;
        }
        kept = csvRecord(identityRecord(identity, shard, shards));
        for (size_t r = 0; r < done.rows.size(); ++r)
            kept += rowRecord(done.variantNumbers[r], done.rows[r]);
    } else {
        done = StudyPart{};
        kept = csvRecord(identityRecord(identity, shard, shards));
    }
    // The rows read back are written again whole, so a row cut short is gone.
    if (const FileOutcome written = writeFileAtomically(path, kept); !written.ok()) {
        error = path + ": cannot be written";
        return false;
    }
    fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd_ < 0) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

bool StudyPartWriter::append(int variantNumber, const StudySummaryRow& row)
{
    const std::string record = rowRecord(variantNumber, row);
    size_t written = 0;
    while (written < record.size()) {
        const ssize_t n = ::write(fd_, record.data() + written, record.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failure_ = errno;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

} // namespace vexa::runner
