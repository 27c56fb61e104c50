// Joining a study's parts and writing its answer.
#include "app/runner/study_merge.h"

#include "app/runner/study_replicates.h"

#include "app/runner/design_chart.h"
#include "app/runner/design_table.h"
#include "app/runner/runner.h"
#include "app/runner/runner_messages.h"
#include "io/data_export.h"
#include "io/file_errors.h"
#include "io/safe_write.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>

namespace vexa::runner {

namespace fs = std::filesystem;

bool joinStudyParts(const std::vector<std::pair<std::string, StudyPart>>& parts,
                    std::vector<StudySummaryRow>& rows, std::string& error)
{
    if (parts.empty()) {
        error = "no summary-K-of-N.csv found";
        return false;
    }
    const StudyIdentity& identity = parts.front().second.identity;
    std::map<int, std::pair<const StudySummaryRow*, const std::string*>> byNumber;
    for (const auto& [path, part] : parts) {
        if (const std::string difference = identityDifference(part.identity, identity);
            !difference.empty()) {
            error = path + ": is a part " + difference + "; compared with " + parts.front().first;
            return false;
        }
        for (size_t r = 0; r < part.rows.size(); ++r) {
            const int number = part.variantNumbers[r];
            const auto [it, inserted] = byNumber.emplace(number, std::pair{&part.rows[r], &path});
            if (!inserted) {
                error = "variant " + std::to_string(number) + " is there twice: in " +
                        *it->second.second + " and in " + path;
                return false;
            }
        }
    }
    for (int number = 1; number <= identity.variants; ++number) {
        if (!byNumber.count(number)) {
            error = "variant " + std::to_string(number) + " of " +
                    std::to_string(identity.variants) +
                    " is missing: a shard did not finish (run it again with --resume)";
            return false;
        }
    }
    rows.clear();
    for (const auto& [number, found] : byNumber)
        rows.push_back(*found.first);
    return true;
}

int writeStudyAnswer(const StudyIdentity& identity, const std::vector<StudySummaryRow>& rows,
                     const std::string& folder, std::ostream& err)
{
    DataTable summary = studySummaryTable(rows, identity.columns,
                                          replicatedStudy(identity.columns, identity.replicates));
    summary.columns.emplace_back("Study SHA-256");
    summary.columns.emplace_back("VEXA Version");
    for (std::vector<DataCell>& row : summary.rows) {
        row.push_back(DataCell::textCell(identity.sha256));
        row.push_back(DataCell::textCell(identity.version));
    }
    const std::string summaryPath = (fs::path(folder) / "summary.csv").string();
    if (const FileOutcome written = writeFileAtomically(summaryPath, csvTableBytes(summary));
        !written.ok())
        return fileError(err, FileErrorTable::Writer, written, summaryPath);

    const std::vector<DesignGroup> groups = designGroups(summary);
    if (groups.empty())
        return ExitDone;
    const std::string designPath = (fs::path(folder) / "design.csv").string();
    if (const FileOutcome written =
            writeFileAtomically(designPath, csvTableBytes(designTable(groups)));
        !written.ok())
        return fileError(err, FileErrorTable::Writer, written, designPath);
    const std::string chartPath = (fs::path(folder) / "design.png").string();
    if (const FileOutcome written = writeFileAtomically(chartPath, designChartPng(groups));
        !written.ok())
        return fileError(err, FileErrorTable::Writer, written, chartPath);
    return ExitDone;
}

int runStudyMerge(const RunnerOptions& options, std::ostream& out, std::ostream& err)
{
    static const std::regex partName(R"(summary-[0-9]+-of-[0-9]+\.csv)");
    std::vector<std::pair<std::string, StudyPart>> parts;
    for (const std::string& folder : options.mergeFolders) {
        std::error_code error;
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            if (std::regex_match(entry.path().filename().string(), partName))
                names.push_back(entry.path().string());
        }
        if (error)
            return fileError(err, FileErrorTable::Open, FileOutcome::fromErrno(error.value()),
                             folder);
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            StudyPart part;
            std::string message;
            if (!readStudyPart(name, false, part, message)) {
                err << "vexa-run: " << message << "\n";
                return ExitRefused;
            }
            parts.emplace_back(name, std::move(part));
        }
    }
    std::vector<StudySummaryRow> rows;
    std::string message;
    if (!joinStudyParts(parts, rows, message)) {
        err << "vexa-run: --merge: " << message << "; nothing was written\n";
        return ExitRefused;
    }
    std::error_code made;
    fs::create_directories(options.outFolder, made);
    if (made || !fs::is_directory(options.outFolder, made))
        return fileError(err, FileErrorTable::Writer,
                         FileOutcome::fromErrno(made ? made.value() : ENOTDIR), options.outFolder);
    if (const int status =
            writeStudyAnswer(parts.front().second.identity, rows, options.outFolder, err);
        status != ExitDone)
        return status;
    if (!options.quiet)
        out << "Merged " << parts.size() << " parts, " << rows.size()
            << " variants: " << (fs::path(options.outFolder) / "summary.csv").string() << "\n";
    return ExitDone;
}

} // namespace vexa::runner
