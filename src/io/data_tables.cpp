// Building the data tables from the run's results.
#include "io/data_tables.h"

#include "analysis/result_tables.h"
#include "analysis/runout.h"
#include "analysis/statistics.h"
#include "io/barrier_data_table.h"
#include "io/design_data_tables.h"
#include "io/exact_number_text.h"
#include "io/variability_data_tables.h"

#include <algorithm>

namespace vexa {

DataCell DataCell::number(double x)
{
    return {Kind::Number, exactNumberText(x)};
}

DataCell DataCell::number(float x)
{
    return {Kind::Number, exactNumberText(x)};
}

DataCell DataCell::number(int x)
{
    return {Kind::Number, std::to_string(x)};
}

std::string columnWithUnit(const std::string& name, const char* unit)
{
    return name + " (" + unit + ")";
}

namespace {

bool pointShown(const RunResults& r, int k)
{
    return k == 1 || (r.analysisPointDefined[static_cast<size_t>(k)] &&
                      r.tally[static_cast<size_t>(k)].count >= 0);
}

DataTable statisticsTable(const RunResults& r)
{
    const UnitTexts& u = unitTexts(r.units);
    DataTable t;
    t.name = "statistics";
    t.columns = {"Analysis Point",
                 columnWithUnit("X", u.length),
                 columnWithUnit("Ground Y", u.length),
                 "Rocks Passing",
                 columnWithUnit("Max. Velocity", u.velocity),
                 columnWithUnit("Avg. Velocity", u.velocity),
                 columnWithUnit("Min. Velocity", u.velocity),
                 columnWithUnit("Std. Dev. Velocity", u.velocity),
                 columnWithUnit("Max. Bounce Height", u.length),
                 columnWithUnit("Avg. Bounce Height", u.length),
                 columnWithUnit("Geometric Mean Bounce Height", u.length),
                 "Geometric Std. Dev. Bounce Height (factor)",
                 columnWithUnit("Max. Kinetic Energy", u.energy),
                 columnWithUnit("Avg. Kinetic Energy", u.energy),
                 columnWithUnit("Std. Dev. Kinetic Energy", u.energy)};
    const struct
    {
        const char* name;
        const char* unit;
        analysis::Quantity quantity;
    } percentiles[] = {{"Velocity", u.velocity, analysis::Quantity::Velocity},
                       {"Kinetic Energy", u.energy, analysis::Quantity::Energy},
                       {"Bounce Height", u.length, analysis::Quantity::Bounce}};
    for (const auto& p : percentiles) {
        for (const PercentileFactor& f : kPercentileFactors)
            t.columns.push_back(columnWithUnit("Fitted " + std::string(p.name) + " " +
                                                   std::to_string(f.probability) + "%",
                                               p.unit));
    }

    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (!pointShown(r, k))
            continue;
        const AnalysisPointTally& a = r.tally[static_cast<size_t>(k)];
        const AnalysisPointStatistics& s = r.statistics[static_cast<size_t>(k)];
        std::vector<DataCell> row = {
            DataCell::number(k), DataCell::number(r.analysisPointX[static_cast<size_t>(k)]),
            DataCell::number(a.groundY), DataCell::number(a.count < 0 ? 0 : a.count)};
        if (r.hasData(k)) {
            for (double v : {a.maxVelocity, s.averageVelocity, a.minVelocity, s.sdVelocity,
                             a.maxBounce, s.averageBounce, s.geometricMeanBounce,
                             s.geometricSdBounce, a.maxEnergy, s.averageEnergy, s.sdEnergy})
                row.push_back(DataCell::number(v));
            for (const auto& p : percentiles) {
                for (const PercentileFactor& f : kPercentileFactors)
                    row.push_back(DataCell::number(analysis::percentile(s, p.quantity, f.factor)));
            }
        }
        // A point no rock passed has no statistics: its cells stay empty.
        row.resize(t.columns.size());
        t.rows.push_back(std::move(row));
    }
    return t;
}

// A rock's class is its value rounded to the whole unit, floorToWhole(x + 0.5): class c holds
// c - 0.5 <= x < c + 0.5.
void addClassBoundColumns(DataTable& t, const char* unit)
{
    t.columns.push_back(columnWithUnit("Lower Bound", unit));
    t.columns.push_back(columnWithUnit("Upper Bound", unit));
}

DataTable bounceDistributionTable(const RunResults& r, int k)
{
    const BounceDistribution& d = r.bounceDistribution[static_cast<size_t>(k)];
    DataTable t;
    t.name = "bounce-distribution-" + std::to_string(k);
    const char* length = unitTexts(r.units).length;
    t.columns = {columnWithUnit("Bounce Height Class", length), "Rocks"};
    addClassBoundColumns(t, length);
    for (int c = d.lowClass; c <= d.highClass && static_cast<size_t>(c) < d.counts.size(); ++c)
        t.rows.push_back({DataCell::number(c), DataCell::number(d.counts[static_cast<size_t>(c)]),
                          DataCell::number(c - 0.5), DataCell::number(c + 0.5)});
    return t;
}

// One velocity array serves all points, so the counts come from the point's chart,
// which holds one whole count per class from the lowest class on.
DataTable velocityDistributionTable(const RunResults& r, int k)
{
    const AnalysisPointStatistics& s = r.statistics[static_cast<size_t>(k)];
    const ChartData& chart = r.velocityChart[static_cast<size_t>(k)];
    const int low = static_cast<int>(s.velocityClassLow);
    const int classes = static_cast<int>(s.velocityClassHigh) - low + 1;
    DataTable t;
    t.name = "velocity-distribution-" + std::to_string(k);
    const char* velocity = unitTexts(r.units).velocity;
    t.columns = {columnWithUnit("Velocity Class", velocity), "Rocks"};
    addClassBoundColumns(t, velocity);
    for (int p = 0; p < classes && static_cast<size_t>(p) < chart.points.size(); ++p) {
        t.rows.push_back(
            {DataCell::number(low + p),
             DataCell::number(static_cast<int>(chart.points[static_cast<size_t>(p)].value)),
             DataCell::number(low + p - 0.5), DataCell::number(low + p + 0.5)});
    }
    return t;
}

DataTable alongSlopeTable(const RunResults& r)
{
    const UnitTexts& u = unitTexts(r.units);
    DataTable t;
    t.name = "along-slope";
    t.columns = {"Stretch", columnWithUnit("X", u.length),
                 columnWithUnit("Highest Bounce Height", u.length),
                 columnWithUnit("Highest Velocity", u.velocity)};
    for (int k = 0; k < kSlopeBinCount; ++k) {
        // The X the graphs label the stretch with, before it is cut to a whole number.
        const double x = static_cast<double>(r.slopeMaxX) * (k / 62.0);
        t.rows.push_back({DataCell::number(k + 1), DataCell::number(x),
                          DataCell::number(r.slopeMaxBounce[static_cast<size_t>(k)]),
                          DataCell::number(r.slopeMaxVelocity[static_cast<size_t>(k)])});
    }
    return t;
}

DataTable cellEndTable(const RunResults& r)
{
    const UnitTexts& u = unitTexts(r.units);
    DataTable t;
    t.name = "cell-end";
    t.columns = {"Cell No.",
                 "Rocks Past End",
                 columnWithUnit("Max. Velocity", u.velocity),
                 columnWithUnit("Avg. Velocity", u.velocity),
                 columnWithUnit("Std. Dev. Velocity", u.velocity),
                 columnWithUnit("Max. Bounce Height", u.length),
                 columnWithUnit("Avg. Bounce Height", u.length)};
    for (int c = 1; c <= r.numberOfCells && static_cast<size_t>(c) < r.cellEnd.size(); ++c) {
        const CellEndTally& e = r.cellEnd[static_cast<size_t>(c)];
        std::vector<DataCell> row = {DataCell::number(c), DataCell::number(int{e.count})};
        if (e.count > 0) {
            const analysis::CellEndValues v = analysis::cellEndValues(e);
            for (double x :
                 {e.maxVelocity, v.averageVelocity, v.sdVelocity, e.maxBounce, v.averageBounce})
                row.push_back(DataCell::number(x));
        }
        row.resize(t.columns.size());
        t.rows.push_back(std::move(row));
    }
    return t;
}

DataTable intervalTable(const RunResults& r, const char* name, bool cumulative)
{
    const char* length = unitTexts(r.units).length;
    DataTable t;
    t.name = name;
    t.columns = {columnWithUnit("From X", length), columnWithUnit("To X", length), "Rocks Stopped"};
    if (cumulative)
        t.columns.push_back("Cumulative Percent of Released Rocks Stopped (%)");
    const std::vector<analysis::RunoutInterval> curve = analysis::runoutIntervals(r);
    // The rocks-stopped table has exactly the page's rows.
    const size_t rows =
        cumulative
            ? curve.size()
            : std::min(curve.size(),
                       static_cast<size_t>(std::max(0, analysis::rocksStoppedIntervalRows(r))));
    for (size_t k = 0; k < rows; ++k) {
        const analysis::RunoutInterval& i = curve[k];
        std::vector<DataCell> row = {DataCell::number(i.fromX), DataCell::number(i.toX),
                                     DataCell::number(i.stopped)};
        if (cumulative)
            row.push_back(DataCell::number(i.cumulativePercent));
        t.rows.push_back(std::move(row));
    }
    return t;
}

} // namespace

std::vector<DataTable> resultDataTables(const RunResults& results,
                                        const analysis::RetentionOptions& retention)
{
    std::vector<DataTable> tables;
    tables.push_back(statisticsTable(results));
    tables.push_back(ownPercentilesTable(results));
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (results.hasData(k)) {
            tables.push_back(bounceDistributionTable(results, k));
            tables.push_back(velocityDistributionTable(results, k));
            if (results.samples.kept)
                tables.push_back(energyDistributionTable(results, k));
        }
    }
    tables.push_back(alongSlopeTable(results));
    tables.push_back(cellEndTable(results));
    tables.push_back(intervalTable(results, "rocks-stopped", false));
    tables.push_back(intervalTable(results, "runout", true));
    tables.push_back(runoutCurveTable(results, retention));
    tables.push_back(runoutDistancesTable(results, retention));
    // A design's barriers and sampling lines; a run without any has no such table.
    if (!results.barriers.empty())
        tables.push_back(barrierTable(results));
    // A design that draws: what it drew from, and each rock class's own statistics.
    if (!results.variability.empty())
        tables.push_back(distributionTable(results));
    if (!results.classSamples.empty())
        tables.push_back(rockClassTable(results));
    return tables;
}

} // namespace vexa
