// Building the rows and the header of summary.csv.
#include "app/runner/study_summary.h"

#include "analysis/runout.h"
#include "analysis/statistics.h"

#include <algorithm>

namespace vexa::runner {

namespace {

// The settings columns, in the order of the runner's options, and the set-up field each
// one fills.
struct SettingColumn
{
    const char* name;
    std::string RunSettingTexts::*field;
};
constexpr SettingColumn kSettingColumns[] = {
    {"rocks", &RunSettingTexts::numberOfRocks},
    {"vx", &RunSettingTexts::startX},
    {"vy", &RunSettingTexts::startY},
    {"density", &RunSettingTexts::rockDensity},
    {"shape", &RunSettingTexts::shape},
    {"diameter", &RunSettingTexts::diameter},
    {"length", &RunSettingTexts::length},
    {"thickness", &RunSettingTexts::thickness},
    {"start-cell", &RunSettingTexts::startingCellNumber},
    {"end-cell", &RunSettingTexts::endingCellNumber},
};
constexpr int kPercentileColumns[] = {95, 98};

double factorOf(int probability)
{
    for (const PercentileFactor& f : kPercentileFactors) {
        if (f.probability == probability)
            return f.factor;
    }
    return 0;
}

std::string rowText(const StudyPlan& plan, const StudyVariant& variant, const std::string& name)
{
    const int column = plan.columnOf(name);
    return column > 0 ? variant.cells[static_cast<size_t>(column - 1)] : std::string();
}

// Variant, line, outcome and input: the first four cells of every row.
std::vector<DataCell> headCells(const StudyPlan& plan, const StudyVariant& variant,
                                const std::string& outcome)
{
    return {DataCell::number(variant.number), DataCell::number(variant.line),
            DataCell::textCell(outcome), DataCell::textCell(rowText(plan, variant, "input"))};
}

void addPointColumns(std::vector<DataCell>& cells, const RunResults& r, int k)
{
    const bool exists = k == 1 || (r.analysisPointDefined[static_cast<size_t>(k)] &&
                                   r.tally[static_cast<size_t>(k)].count >= 0);
    if (!exists) {
        cells.resize(cells.size() + 2 + 3 * std::size(kPercentileColumns) + 2);
        return;
    }
    const AnalysisPointTally& t = r.tally[static_cast<size_t>(k)];
    cells.push_back(DataCell::number(r.analysisPointX[static_cast<size_t>(k)]));
    cells.push_back(DataCell::number(t.count));
    if (!r.hasData(k)) {
        cells.resize(cells.size() + 3 * std::size(kPercentileColumns) + 2);
        return;
    }
    const AnalysisPointStatistics& s = r.statistics[static_cast<size_t>(k)];
    for (analysis::Quantity q :
         {analysis::Quantity::Velocity, analysis::Quantity::Energy, analysis::Quantity::Bounce}) {
        for (int p : kPercentileColumns)
            cells.push_back(DataCell::number(analysis::percentile(s, q, factorOf(p))));
    }
    cells.push_back(DataCell::number(t.maxBounce));
    cells.push_back(DataCell::number(t.maxEnergy));
}

} // namespace

StudySummaryRow summaryRowOfRun(const StudyPlan& plan, const StudyVariant& variant,
                                const RunnerRun& run, const std::string& resultsFile,
                                const std::string& reportFile)
{
    const RunResults& r = run.results;
    StudySummaryRow row;
    row.units = r.units;
    row.cells = headCells(plan, variant, "done");
    for (const SettingColumn& column : kSettingColumns)
        row.cells.push_back(DataCell::textCell(run.texts.*column.field));
    row.cells.push_back(DataCell::number(static_cast<int>(variant.options.seed)));
    row.cells.push_back(DataCell::textCell(r.units == UnitSystem::Metric ? "Metric" : "U.S."));
    for (int k = 1; k <= kAnalysisPointCount; ++k)
        addPointColumns(row.cells, r, k);
    for (double percent : kRunoutPercents) {
        const std::optional<double> x = analysis::runoutDistance(r, percent);
        row.cells.push_back(x ? DataCell::number(*x) : DataCell::empty());
    }
    const int stopped = analysis::rocksStoppedOnSlope(r);
    row.cells.push_back(DataCell::number(stopped));
    row.cells.push_back(DataCell::number(r.numberOfRocks - stopped));
    row.cells.push_back(DataCell::textCell(resultsFile));
    row.cells.push_back(DataCell::textCell(reportFile));
    return row;
}

StudySummaryRow summaryRowOfFailure(const StudyPlan& plan, const StudyVariant& variant,
                                    const std::string& message)
{
    StudySummaryRow row;
    row.cells = headCells(plan, variant, "failed: " + message);
    for (const SettingColumn& column : kSettingColumns)
        row.cells.push_back(DataCell::textCell(rowText(plan, variant, column.name)));
    row.cells.push_back(DataCell::textCell(rowText(plan, variant, "seed")));
    return row;
}

DataTable studySummaryTable(const std::vector<StudySummaryRow>& rows)
{
    std::optional<UnitSystem> common;
    bool mixed = false;
    for (const StudySummaryRow& row : rows) {
        if (!row.units)
            continue;
        if (common && *common != *row.units)
            mixed = true;
        common = row.units;
    }
    const UnitTexts& u = unitTexts(common.value_or(UnitSystem::US));
    const auto unit = [mixed](const char* text) {
        return std::string(" (") + (mixed ? "file units" : text) + ")";
    };

    DataTable table;
    table.name = "summary";
    table.columns = {"Variant", "Line", "Outcome", "input"};
    for (const SettingColumn& column : kSettingColumns)
        table.columns.emplace_back(column.name);
    table.columns.emplace_back("seed");
    table.columns.emplace_back("Units");
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        const std::string ap = "A.P. " + std::to_string(k) + " ";
        table.columns.push_back(ap + "X" + unit(u.length));
        table.columns.push_back(ap + "Rocks Passing");
        const std::pair<const char*, const char*> quantities[] = {
            {"Velocity", u.velocity}, {"Kinetic Energy", u.energy}, {"Bounce Height", u.length}};
        for (const auto& [name, text] : quantities) {
            for (int p : kPercentileColumns)
                table.columns.push_back(ap + "Fitted " + name + " " + std::to_string(p) + "%" +
                                        unit(text));
        }
        table.columns.push_back(ap + "Max. Bounce Height" + unit(u.length));
        table.columns.push_back(ap + "Max. Kinetic Energy" + unit(u.energy));
    }
    for (double percent : kRunoutPercents)
        table.columns.push_back("X With " + std::to_string(static_cast<int>(percent)) +
                                "% of Rocks Stopped" + unit(u.length));
    table.columns.emplace_back("Rocks Stopped on Slope");
    table.columns.emplace_back("Rocks Left Slope");
    table.columns.emplace_back("Results File");
    table.columns.emplace_back("Report");
    for (const StudySummaryRow& row : rows) {
        std::vector<DataCell> cells = row.cells;
        cells.resize(table.columns.size());
        table.rows.push_back(std::move(cells));
    }
    return table;
}

} // namespace vexa::runner
