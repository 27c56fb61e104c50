// Building the tables of the rocks' own values.
#include "io/design_data_tables.h"

#include "analysis/empirical_percentiles.h"
#include "analysis/energy_distribution.h"

#include <optional>

namespace vexa {

namespace {

DataCell numberOrEmpty(const std::optional<double>& x)
{
    return x ? DataCell::number(*x) : DataCell::empty();
}

} // namespace

DataTable ownPercentilesTable(const RunResults& r)
{
    const UnitTexts& u = unitTexts(r.units);
    DataTable t;
    t.name = "rock-percentiles";
    t.columns = {"Analysis Point", "Rocks Passing", "Rocks Released",
                 "Share of Released Rocks Retained Before Point"};
    const struct
    {
        const char* name;
        const char* unit;
        analysis::OwnValues analysis::OwnPointStatistics::*values;
    } quantities[] = {{"Velocity", u.velocity, &analysis::OwnPointStatistics::velocity},
                      {"Bounce Height", u.length, &analysis::OwnPointStatistics::bounce},
                      {"Kinetic Energy", u.energy, &analysis::OwnPointStatistics::energy}};
    for (const auto& q : quantities) {
        const std::string name = std::string("Own ") + q.name;
        t.columns.push_back(columnWithUnit(name + " Mean", q.unit));
        t.columns.push_back(columnWithUnit(name + " Max.", q.unit));
        for (int p : analysis::kOwnPercentiles)
            t.columns.push_back(columnWithUnit(name + " " + std::to_string(p) + "%", q.unit));
    }
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (!r.analysisPointDefined[static_cast<size_t>(k)] || !r.samples.kept)
            continue;
        const std::optional<analysis::OwnPointStatistics> s = analysis::ownPointStatistics(r, k);
        const int passing = s ? s->passing : 0;
        std::vector<DataCell> row = {
            DataCell::number(k), DataCell::number(passing), DataCell::number(r.numberOfRocks),
            DataCell::number(analysis::retainedShare(passing, r.numberOfRocks))};
        if (s) {
            for (const auto& q : quantities) {
                const analysis::OwnValues& v = (*s).*(q.values);
                row.push_back(DataCell::number(v.mean));
                row.push_back(DataCell::number(v.maximum));
                for (double x : v.percentile)
                    row.push_back(DataCell::number(x));
            }
        }
        row.resize(t.columns.size());
        t.rows.push_back(std::move(row));
    }
    return t;
}

DataTable energyDistributionTable(const RunResults& r, int point)
{
    const char* energy = unitTexts(r.units).energy;
    DataTable t;
    t.name = "energy-distribution-" + std::to_string(point);
    t.columns = {columnWithUnit("Lower Bound", energy), columnWithUnit("Upper Bound", energy),
                 "Rocks"};
    for (const analysis::ValueClass& c : analysis::energyDistribution(r, point))
        t.rows.push_back(
            {DataCell::number(c.lower), DataCell::number(c.upper), DataCell::number(c.rocks)});
    return t;
}

DataTable runoutCurveTable(const RunResults& r, const analysis::RetentionOptions& options)
{
    const char* length = unitTexts(r.units).length;
    DataTable t;
    t.name = "runout-curve";
    t.columns = {columnWithUnit("X", length)};
    if (options.referenceX)
        t.columns.push_back(columnWithUnit("Distance from Reference X", length));
    t.columns.push_back("Share of Released Rocks Stopped by X");
    for (const analysis::RetentionPoint& p : analysis::retentionCurve(r, options.step).points) {
        std::vector<DataCell> row = {DataCell::number(p.x)};
        if (options.referenceX)
            row.push_back(DataCell::number(p.x - *options.referenceX));
        row.push_back(DataCell::number(p.shareStopped));
        t.rows.push_back(std::move(row));
    }
    return t;
}

DataTable runoutDistancesTable(const RunResults& r, const analysis::RetentionOptions& options)
{
    const char* length = unitTexts(r.units).length;
    DataTable t;
    t.name = "runout-distances";
    t.columns = {"Percent of Released Rocks Stopped", columnWithUnit("X", length)};
    if (options.referenceX)
        t.columns.push_back(columnWithUnit("Distance from Reference X", length));
    if (!r.samples.kept)
        return t;
    const analysis::RetentionCurve curve = analysis::retentionCurve(r, options.step);
    for (int percent : analysis::kRetentionPercents) {
        const std::optional<double> x = analysis::retentionDistance(curve, percent / 100.0);
        std::vector<DataCell> row = {DataCell::number(percent), numberOrEmpty(x)};
        if (options.referenceX)
            row.push_back(x ? DataCell::number(*x - *options.referenceX) : DataCell::empty());
        t.rows.push_back(std::move(row));
    }
    return t;
}

} // namespace vexa
