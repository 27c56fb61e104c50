// Joining a study's parts and writing its answer.
#include "app/runner/study_merge.h"

#include "app/runner/design_chart.h"
#include "app/runner/design_page.h"
#include "app/runner/design_table.h"
#include "app/runner/runner.h"
#include "app/runner/runner_messages.h"
#include "app/runner/study_folder.h"
#include "app/runner/study_replicates.h"

#include "io/csv_text.h"
#include "io/data_export.h"
#include "io/file_errors.h"
#include "io/safe_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <ostream>

namespace vexa::runner {

namespace fs = std::filesystem;

namespace {

class OpenParts
{
  public:
    explicit OpenParts(const std::vector<std::string>& paths)
    {
        for (const std::string& path : paths)
            fds_.push_back(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    }
    OpenParts(const OpenParts&) = delete;
    OpenParts& operator=(const OpenParts&) = delete;
    ~OpenParts()
    {
        for (const int fd : fds_) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    int fd(size_t part) const { return fds_[part]; }

  private:
    std::vector<int> fds_;
};

} // namespace

bool indexStudyParts(const std::vector<std::string>& parts, StudyRowIndex& index,
                     std::string& error)
{
    if (parts.empty()) {
        error = "no summary-K-of-N.csv found";
        return false;
    }
    index = StudyRowIndex{};
    index.parts = parts;
    for (size_t p = 0; p < parts.size(); ++p) {
        const std::string& path = parts[p];
        StudyPartHead head;
        std::uint64_t wholeBytes = 0;
        std::string twice;
        // The first part's head sizes the index; a scan reads a head before its rows.
        const auto takeHead = [&] {
            if (p == 0 && index.places.empty()) {
                index.identity = head.identity;
                index.places.resize(static_cast<size_t>(head.identity.variants));
            }
        };
        const auto each = [&](const StudyPartRow& row) {
            takeHead();
            if (!(head.identity == index.identity))
                return; // refused below
            StudyRowIndex::Place& place = index.places[static_cast<size_t>(row.number - 1)];
            if (place.part >= 0) {
                if (twice.empty())
                    twice = "variant " + std::to_string(row.number) + " is there twice: in " +
                            parts[static_cast<size_t>(place.part)] + " and in " + path;
                return;
            }
            place = {row.offset, row.length, static_cast<std::int32_t>(p)};
            index.units.add(StudySummaryRow{row.units, {}});
        };
        if (!scanStudyPart(path, false, head, each, wholeBytes, error))
            return false;
        takeHead();
        if (const std::string difference = identityDifference(head.identity, index.identity);
            !difference.empty()) {
            error = path + ": is a part " + difference + "; compared with " + parts.front();
            return false;
        }
        if (!twice.empty()) {
            error = twice;
            return false;
        }
    }
    for (size_t n = 0; n < index.places.size(); ++n) {
        if (index.places[n].part < 0) {
            error = "variant " + std::to_string(n + 1) + " of " +
                    std::to_string(index.identity.variants) +
                    " is missing: a shard did not finish (run it again with --resume)";
            return false;
        }
    }
    return true;
}

int writeStudyAnswer(const StudyRowIndex& index, const std::string& folder, std::ostream& err,
                     std::optional<StudyDesignPage>* designPage)
{
    const StudyIdentity& identity = index.identity;
    std::vector<std::string> columns = studySummaryColumns(
        index.units, identity.columns, replicatedStudy(identity.columns, identity.replicates),
        identity.barriers);
    const size_t rowFields = columns.size();
    columns.emplace_back("Study SHA-256");
    columns.emplace_back("VEXA Version");
    DesignRows design(columns);

    const std::string summaryPath = (fs::path(folder) / "summary.csv").string();
    PreparedWrite summary = beginFileWrite(summaryPath);
    summary.append(csvRecord(columns));
    const OpenParts parts(index.parts);
    std::vector<std::string> fields;
    for (size_t n = 0; n < index.places.size() && summary.ok(); ++n) {
        const StudyRowIndex::Place& place = index.places[n];
        StudySummaryRow row;
        const size_t part = static_cast<size_t>(place.part);
        if (!readStudyPartRow(parts.fd(part), {0, {}, place.offset, place.length}, row)) {
            err << "vexa-run: " << index.parts[part] << ": cannot be read\n";
            return ExitFileError;
        }
        fields.clear();
        for (const DataCell& cell : row.cells)
            fields.push_back(cell.text);
        fields.resize(rowFields);
        fields.push_back(identity.sha256);
        fields.push_back(identity.version);
        summary.append(csvRecord(fields));
        design.add(fields);
    }
    if (const FileOutcome written = summary.ok() ? summary.commit() : summary.outcome();
        !written.ok())
        return fileError(err, FileErrorTable::Writer, written, summaryPath);

    const std::vector<DesignGroup> groups = design.groups();
    if (groups.empty())
        return ExitDone;
    const std::string designPath = (fs::path(folder) / "design.csv").string();
    if (const FileOutcome written =
            writeFileAtomically(designPath, csvTableBytes(designTable(groups)));
        !written.ok())
        return fileError(err, FileErrorTable::Writer, written, designPath);
    const std::string chartPath = (fs::path(folder) / "design.png").string();
    std::string chart = designChartPng(groups);
    if (const FileOutcome written = writeFileAtomically(chartPath, chart); !written.ok())
        return fileError(err, FileErrorTable::Writer, written, chartPath);
    if (designPage)
        *designPage = studyDesignPage(
            groups, std::move(chart),
            index.units.mixed ? "file units"
                              : unitTexts(index.units.common.value_or(UnitSystem::US)).length);
    return ExitDone;
}

int runStudyMerge(const RunnerOptions& options, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> parts;
    for (const std::string& folder : options.mergeFolders) {
        std::error_code error;
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            if (isShardSummaryName(entry.path().filename().string()))
                names.push_back(entry.path().string());
        }
        if (error)
            return fileError(err, FileErrorTable::Open, FileOutcome::fromErrno(error.value()),
                             folder);
        std::sort(names.begin(), names.end());
        parts.insert(parts.end(), names.begin(), names.end());
    }
    StudyRowIndex index;
    std::string message;
    if (!indexStudyParts(parts, index, message)) {
        err << "vexa-run: --merge: " << message << "; nothing was written\n";
        return ExitRefused;
    }
    std::error_code made;
    fs::create_directories(options.outFolder, made);
    if (made || !fs::is_directory(options.outFolder, made))
        return fileError(err, FileErrorTable::Writer,
                         FileOutcome::fromErrno(made ? made.value() : ENOTDIR), options.outFolder);
    // Not while a study or a shard writes there: its summary would not be this one's.
    FolderLock lock;
    if (const FileOutcome locked = lock.lock(options.outFolder); !locked.ok()) {
        if (locked.error != EWOULDBLOCK)
            return fileError(err, FileErrorTable::Writer, locked, options.outFolder);
        err << "vexa-run: " << options.outFolder
            << ": a study is writing into this folder; merge once it has ended\n";
        return ExitFileError;
    }
    if (const int status = writeStudyAnswer(index, options.outFolder, err); status != ExitDone)
        return status;
    if (!options.quiet)
        out << "Merged " << parts.size() << " parts, " << index.places.size()
            << " variants: " << (fs::path(options.outFolder) / "summary.csv").string() << "\n";
    return ExitDone;
}

} // namespace vexa::runner
