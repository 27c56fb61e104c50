// Writing what a run's options ask for: the results file and the report (both or
// neither replaced), the CSV tables, the JSON document and the PDF report.
#include "app/runner/runner_messages.h"
#include "app/runner/runner_road.h"

#include "io/data_export.h"
#include "io/report_texts.h"
#include "io/results_file.h"
#include "io/rock_records_csv.h"
#include "io/safe_write.h"
#include "io/text_report.h"

#include <filesystem>
#include <ostream>
#include <vector>

namespace vexa::runner {

namespace {

RunDescription runDescription(const RunnerRun& run)
{
    return {run.design.seed, run.settings, run.design.retention};
}

DataExportOutcome writeRocksCsvInto(const std::string& folder, const RunResults& results,
                                    const RockRecordScratch& rocks)
{
    const std::string path = (std::filesystem::path(folder) / "rocks.csv").string();
    return {writeRockRecordsCsv(path, results, rocks), path};
}

// Both files are written to their temporary files first and replaced only when both
// were written, so that a full disk leaves both old files as they were.
int writeOutputs(const RunnerOptions& options, const RunnerRun& run, const SlopeProject& project,
                 const RunSettingTexts& texts, const RunSettings& settings,
                 const RunResults& results, PdfReportRun* pdf, std::ostream& err)
{
    struct Output
    {
        const std::string& path;
        PreparedWrite write;
    };
    std::vector<Output> outputs;
    if (!options.resultsPath.empty()) {
        outputs.push_back({options.resultsPath,
                           prepareFileWrite(options.resultsPath,
                                            resultsFileBytes(results, project.currentPath,
                                                             project.specifications.remarks))});
    }
    if (!options.reportPath.empty()) {
        const ReportTexts report = reportTextsForRun(project, texts, settings);
        outputs.push_back({options.reportPath,
                           prepareFileWrite(options.reportPath, textReportBytes(report, results))});
    }
    for (const Output& output : outputs) {
        if (!output.write.ok())
            return fileError(err, FileErrorTable::Writer, output.write.outcome(), output.path);
    }
    // Once one output is in place, a later failure cannot be undone; say which were
    // written.
    std::vector<std::string> written;
    const auto failed = [&](const FileOutcome& outcome, const std::string& path) {
        fileError(err, FileErrorTable::Writer, outcome, path);
        for (const std::string& done : written)
            err << "vexa-run: " << done << " was written; " << path << " was not\n";
        return ExitFileError;
    };
    for (Output& output : outputs) {
        if (const FileOutcome outcome = output.write.commit(); !outcome.ok())
            return failed(outcome, output.path);
        written.push_back(output.path);
    }
    if (!options.csvFolder.empty() || !options.jsonPath.empty()) {
        const std::vector<DataTable> tables = resultDataTables(results, run.design.retention);
        if (!options.csvFolder.empty()) {
            DataExportOutcome csv = writeCsvTables(options.csvFolder, tables);
            if (csv.outcome.ok() && run.rocks)
                csv = writeRocksCsvInto(options.csvFolder, results, *run.rocks);
            if (!csv.outcome.ok())
                return failed(csv.outcome, csv.path);
            written.push_back(options.csvFolder);
        }
        if (!options.jsonPath.empty()) {
            const DataExportOutcome json = writeJsonDocument(options.jsonPath, results, tables,
                                                             runDescription(run), run.rocks.get());
            if (!json.outcome.ok())
                return failed(json.outcome, json.path);
            written.push_back(options.jsonPath);
        }
    }
    if (options.rocksCsvPath && run.rocks) {
        const FileOutcome outcome = writeRockRecordsCsv(*options.rocksCsvPath, results, *run.rocks);
        if (!outcome.ok())
            return failed(outcome, *options.rocksCsvPath);
        written.push_back(*options.rocksCsvPath);
    }
    if (pdf && !options.pdfPath.empty()) {
        pdf->setFront({run.design.titleBlock, runDescription(run)});
        const FileOutcome outcome =
            pdf->write(options.pdfPath, reportTextsForRun(project, texts, settings), results);
        if (!outcome.ok())
            return failed(outcome, options.pdfPath);
    }
    return ExitDone;
}

} // namespace

int writeRunOutputs(const RunnerOptions& options, const RunnerRun& run, std::ostream& err)
{
    return writeOutputs(options, run, run.project, run.texts, run.settings, run.results,
                        run.pdf.get(), err);
}

} // namespace vexa::runner
