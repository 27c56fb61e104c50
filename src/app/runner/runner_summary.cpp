// The runner's summary: the report's analysis point lines and the rocks-stopped table.
#include "app/runner/runner_summary.h"

#include "analysis/page_captions.h"
#include "io/report_texts.h"
#include "io/results_file.h"
#include "io/text_report.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

namespace vexa::runner {

namespace {

// At most one blank line in a row: the report's spacing is for paper.
void printLines(std::ostream& out, const std::vector<std::string>& lines, bool& lastBlank)
{
    for (const std::string& line : lines) {
        if (line.empty() && lastBlank)
            continue;
        out << line << '\n';
        lastBlank = line.empty();
    }
}

} // namespace

void printSummary(std::ostream& out, const SlopeProject& project, const RunSettingTexts& texts,
                  const RunSettings& settings, const RunResults& results,
                  const RunnerOptions& options)
{
    const ReportTexts report = reportTextsForRun(project, texts, settings);
    out << project.currentPath << '\n';
    out << results.rockDescription << '\n';
    out << runSettingField(RunSetting::Rocks).printedLabel << ":  " << texts.numberOfRocks << '\n';
    bool lastBlank = false;
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (k > 1 && (!results.analysisPointDefined[k] || results.tally[k].count < 0))
            continue;
        out << '\n';
        lastBlank = true;
        if (results.tally[k].count <= 0) {
            out << analysis::analysisPointLine(k, results.analysisPointX[k],
                                               results.tally[k].groundY)
                << '\n';
            out << analysis::noRocksPastBanner(k) << "\n";
            lastBlank = false;
            continue;
        }
        printLines(out, analysisPointReportLines(report, results, k), lastBlank);
    }
    // The rocks-stopped table, its columns aligned for the terminal.
    const TextGrid& stopped = results.rocksStoppedTable.grid;
    size_t width = std::string("X Interval").size();
    for (int row = 1; row < stopped.rows && stopped.columns >= 2; ++row)
        width = std::max(width, stopped.at(row, 0).size());
    out << "\nRocks Stopped\n"
        << std::left << std::setw(static_cast<int>(width + 3)) << "X Interval"
        << "Rocks Stopped\n";
    for (int row = 1; row < stopped.rows && stopped.columns >= 2; ++row)
        out << std::setw(static_cast<int>(width + 3)) << stopped.at(row, 0) << stopped.at(row, 1)
            << '\n';
    out << std::right;
    if (!options.resultsPath.empty())
        out << "\nResults file: " << options.resultsPath << '\n';
    if (!options.reportPath.empty())
        out << (options.resultsPath.empty() ? "\n" : "") << "Report: " << options.reportPath
            << '\n';
    if (!options.pdfPath.empty())
        out << (options.resultsPath.empty() && options.reportPath.empty() ? "\n" : "")
            << "PDF report: " << options.pdfPath << '\n';
}

} // namespace vexa::runner
