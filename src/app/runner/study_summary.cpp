// Building the rows and the header of summary.csv.
#include "app/runner/study_summary.h"

#include "analysis/barrier_statistics.h"
#include "analysis/runout.h"
#include "analysis/statistics.h"
#include "app/runner/barrier_columns.h"
#include "app/runner/catchment_columns.h"
#include "app/runner/study_replicates.h"
#include "io/run_setting_fields.h"

#include <algorithm>

namespace vexa::runner {

namespace {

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

// Barrier K's figures: what reached it and what it did, its 95 % impact energy and height,
// the 95 % height of every rock that reached it, and the design check.
constexpr size_t kBarrierFigures = 9;

void addBarrierColumns(std::vector<DataCell>& cells, const RunResults& r, int barriers)
{
    const size_t at95 = static_cast<size_t>(
        std::find(analysis::kOwnPercentiles.begin(), analysis::kOwnPercentiles.end(), 95) -
        analysis::kOwnPercentiles.begin());
    for (size_t i = 0; i < static_cast<size_t>(barriers); ++i) {
        if (i >= r.barriers.size() || i >= r.barrierTally.size()) {
            cells.resize(cells.size() + kBarrierFigures);
            continue;
        }
        const BarrierTally& t = r.barrierTally[i];
        const analysis::BarrierStatistics s = analysis::barrierStatistics(r.barriers[i], t);
        for (int count : {t.reached, t.stopped, t.passedThrough, t.overtopped, t.rebounded})
            cells.push_back(DataCell::number(count));
        cells.push_back(s.impactEnergy ? DataCell::number(s.impactEnergy->percentile[at95])
                                       : DataCell::empty());
        cells.push_back(s.impactHeight ? DataCell::number(s.impactHeight->percentile[at95])
                                       : DataCell::empty());
        cells.push_back(s.arrivalHeight95 ? DataCell::number(*s.arrivalHeight95)
                                          : DataCell::empty());
        cells.push_back(DataCell::textCell(analysis::designCheckText(s)));
    }
}

// The catchment, cell and tag columns of the study, as the row gives them.
void addStudyColumns(std::vector<DataCell>& cells, const StudyPlan& plan,
                     const StudyVariant& variant)
{
    for (const std::string& name : summaryStudyColumns(plan.columns))
        cells.push_back(DataCell::textCell(rowText(plan, variant, name)));
}

} // namespace

std::vector<std::string> summaryStudyColumns(const std::vector<std::string>& studyColumns)
{
    std::vector<std::string> names;
    for (const std::string& name : studyColumns) {
        if (isShapeOrTagColumn(name) || name == "replicates" || barrierColumn(name))
            names.push_back(name);
    }
    return names;
}

StudySummaryRow summaryRowOfRun(const StudyPlan& plan, const StudyVariant& variant,
                                const RunnerRun& run, const std::string& resultsFile,
                                const std::string& reportFile)
{
    const RunResults& r = run.results;
    StudySummaryRow row;
    row.units = r.units;
    row.cells = headCells(plan, variant, "done");
    for (const RunSettingField& field : kRunSettingFields)
        row.cells.push_back(DataCell::textCell(run.texts.*field.text));
    row.cells.push_back(DataCell::number(static_cast<int>(variant.options.seed)));
    addStudyColumns(row.cells, plan, variant);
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
    addBarrierColumns(row.cells, r, plan.barrierCount);
    row.cells.push_back(DataCell::textCell(resultsFile));
    row.cells.push_back(DataCell::textCell(reportFile));
    return row;
}

StudySummaryRow summaryRowOfFailure(const StudyPlan& plan, const StudyVariant& variant,
                                    const std::string& message)
{
    StudySummaryRow row;
    row.cells = headCells(plan, variant, "failed: " + message);
    for (const RunSettingField& field : kRunSettingFields)
        row.cells.push_back(DataCell::textCell(rowText(plan, variant, field.option)));
    row.cells.push_back(DataCell::textCell(rowText(plan, variant, "seed")));
    addStudyColumns(row.cells, plan, variant);
    return row;
}

void StudySummaryUnits::add(const StudySummaryRow& row)
{
    if (!row.units)
        return;
    if (common && *common != *row.units)
        mixed = true;
    common = row.units;
}

std::vector<std::string> studySummaryColumns(const StudySummaryUnits& units,
                                             const std::vector<std::string>& studyColumns,
                                             bool replicated, int barriers)
{
    const bool mixed = units.mixed;
    const UnitTexts& u = unitTexts(units.common.value_or(UnitSystem::US));
    const auto unit = [mixed](const char* text) {
        return std::string(" (") + (mixed ? "file units" : text) + ")";
    };

    std::vector<std::string> columns = {"Variant", "Line", "Outcome", "input"};
    for (const RunSettingField& field : kRunSettingFields)
        columns.emplace_back(field.option);
    columns.emplace_back("seed");
    for (const std::string& name : summaryStudyColumns(studyColumns))
        columns.push_back(name);
    columns.emplace_back("Units");
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        const std::string ap = "A.P. " + std::to_string(k) + " ";
        columns.push_back(ap + "X" + unit(u.length));
        columns.push_back(ap + "Rocks Passing");
        const std::pair<const char*, const char*> quantities[] = {
            {"Velocity", u.velocity}, {"Kinetic Energy", u.energy}, {"Bounce Height", u.length}};
        for (const auto& [name, text] : quantities) {
            for (int p : kPercentileColumns)
                columns.push_back(ap + "Fitted " + name + " " + std::to_string(p) + "%" +
                                  unit(text));
        }
        columns.push_back(ap + "Max. Bounce Height" + unit(u.length));
        columns.push_back(ap + "Max. Kinetic Energy" + unit(u.energy));
    }
    for (double percent : kRunoutPercents)
        columns.push_back("X With " + std::to_string(static_cast<int>(percent)) +
                          "% of Rocks Stopped" + unit(u.length));
    columns.emplace_back("Rocks Stopped on Slope");
    columns.emplace_back("Rocks Left Slope");
    for (int k = 1; k <= barriers; ++k) {
        const std::string b = "Barrier " + std::to_string(k) + " ";
        for (const char* count :
             {"Rocks Reaching", "Stopped", "Passed Through", "Overtopped", "Rebounded"})
            columns.push_back(b + count);
        columns.push_back(b + "Impact Energy 95%" + unit(u.energy));
        columns.push_back(b + "Impact Height 95%" + unit(u.length));
        columns.push_back(b + "Arrival Height 95%" + unit(u.length));
        columns.push_back(b + "Design Check");
    }
    columns.emplace_back("Results File");
    columns.emplace_back("Report");
    return replicated ? replicatedColumns(columns) : columns;
}

} // namespace vexa::runner
