// Building the distributions and rock-classes tables from what the run drew.
#include "io/variability_data_tables.h"

#include "analysis/empirical_percentiles.h"
#include "model/unit_system.h"

namespace vexa {

namespace {

const char* kindName(Distribution::Kind kind)
{
    switch (kind) {
    case Distribution::Kind::Normal:
        return "normal";
    case Distribution::Kind::LogNormal:
        return "log-normal";
    case Distribution::Kind::Table:
        return "table";
    case Distribution::Kind::Fixed:
        break;
    }
    return "fixed";
}

std::vector<DataCell> distributionRow(const char* what, const std::string& name, const char* value,
                                      const Distribution& d)
{
    const Truncation t = truncationOf(d);
    std::string sizes;
    for (size_t i = 0; i < d.values.size(); ++i)
        sizes += (i ? " " : "") + DataCell::number(d.values[i]).text + ":" +
                 DataCell::number(d.shares[i]).text;
    const bool table = d.kind == Distribution::Kind::Table;
    return {DataCell::textCell(what),
            DataCell::textCell(name),
            DataCell::textCell(value),
            DataCell::textCell(kindName(d.kind)),
            table ? DataCell::empty() : DataCell::number(d.mean),
            table ? DataCell::empty() : DataCell::number(d.sd),
            DataCell::number(t.low),
            DataCell::number(t.high),
            DataCell::textCell(sizes)};
}

} // namespace

DataTable distributionTable(const RunResults& r)
{
    DataTable t;
    t.name = "distributions";
    t.columns = {"What", "Name", "Value", "Distribution", "Mean",
                 "SD",   "Low",  "High",  "Sizes:Shares"};
    const Variability& v = r.variability;
    for (const DesignMaterial& m : v.materials) {
        t.rows.push_back(distributionRow("material", m.name, "normal", m.normal));
        t.rows.push_back(distributionRow("material", m.name, "tangential", m.tangential));
        t.rows.push_back(distributionRow("material", m.name, "roughness", m.roughness));
    }
    for (const RockClass& c : v.classes) {
        t.rows.push_back(distributionRow("rock class", c.name, "diameter", c.diameter));
        if (c.shape == "Cylindrical")
            t.rows.push_back(distributionRow("rock class", c.name, "length", c.length));
        if (c.shape == "Discoidal")
            t.rows.push_back(distributionRow("rock class", c.name, "thickness", c.thickness));
    }
    for (const Seeder& s : v.seeders) {
        t.rows.push_back(distributionRow("seeder", s.name, "vx", s.vx));
        t.rows.push_back(distributionRow("seeder", s.name, "vy", s.vy));
    }
    return t;
}

DataTable rockClassTable(const RunResults& r)
{
    const UnitTexts& u = unitTexts(r.units);
    DataTable t;
    t.name = "rock-classes";
    t.columns = {"Class",
                 "Share",
                 "Shape",
                 "Rocks",
                 columnWithUnit("Mean Mass", u.mass),
                 "Share Stopped",
                 columnWithUnit("Stop X 50%", u.length),
                 columnWithUnit("Stop X 95%", u.length),
                 columnWithUnit("Stop X Max.", u.length)};
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (!r.analysisPointDefined[static_cast<size_t>(k)])
            continue;
        const std::string ap = "AP " + std::to_string(k) + " ";
        t.columns.push_back(ap + "Passing");
        t.columns.push_back(columnWithUnit(ap + "Kinetic Energy 95%", u.energy));
        t.columns.push_back(columnWithUnit(ap + "Kinetic Energy Max.", u.energy));
    }
    const double massScale = r.units == UnitSystem::Metric ? 1 : 32.2;
    for (size_t i = 0; i < r.classSamples.size() && i < r.variability.classes.size(); ++i) {
        const RockClass& c = r.variability.classes[i];
        const ClassSamples& s = r.classSamples[i];
        std::vector<DataCell> row = {DataCell::textCell(c.name), DataCell::number(c.share),
                                     DataCell::textCell(c.shape), DataCell::number(s.rocks)};
        row.push_back(s.rocks ? DataCell::number(s.sumMass / s.rocks * massScale)
                              : DataCell::empty());
        row.push_back(s.rocks ? DataCell::number(double(s.stopX.size()) / s.rocks)
                              : DataCell::empty());
        if (s.stopX.empty()) {
            row.insert(row.end(), 3, DataCell::empty());
        } else {
            const analysis::OwnValues x = analysis::ownValues(s.stopX);
            row.push_back(DataCell::number(x.percentile[0]));
            row.push_back(DataCell::number(x.percentile[3]));
            row.push_back(DataCell::number(x.maximum));
        }
        for (int k = 1; k <= kAnalysisPointCount; ++k) {
            if (!r.analysisPointDefined[static_cast<size_t>(k)])
                continue;
            const std::vector<double>& e = s.energy[static_cast<size_t>(k)];
            row.push_back(DataCell::number(static_cast<double>(e.size())));
            if (e.empty()) {
                row.insert(row.end(), 2, DataCell::empty());
            } else {
                const analysis::OwnValues ev = analysis::ownValues(e);
                row.push_back(DataCell::number(ev.percentile[3]));
                row.push_back(DataCell::number(ev.maximum));
            }
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

} // namespace vexa
