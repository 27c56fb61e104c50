// Building the barriers table from the run's tallies.
#include "io/barrier_data_table.h"

#include "analysis/barrier_statistics.h"
#include "model/unit_system.h"

#include <cmath>

namespace vexa {

DataTable barrierTable(const RunResults& r)
{
    const UnitTexts& u = unitTexts(r.units);
    DataTable t;
    t.name = "barriers";
    t.columns = {"Barrier",
                 "Kind",
                 columnWithUnit("X", u.length),
                 columnWithUnit("Height", u.length),
                 columnWithUnit("Capacity", u.energy),
                 "Rocks Reaching",
                 "Stopped",
                 "Passed Through",
                 "Overtopped",
                 "Rebounded",
                 "Share of Impacts Above Capacity"};
    const struct
    {
        const char* name;
        const char* unit;
        std::optional<analysis::OwnValues> analysis::BarrierStatistics::*values;
    } quantities[] = {
        {"Impact Height", u.length, &analysis::BarrierStatistics::impactHeight},
        {"Impact Velocity", u.velocity, &analysis::BarrierStatistics::impactVelocity},
        {"Impact Energy", u.energy, &analysis::BarrierStatistics::impactEnergy}};
    for (const auto& q : quantities) {
        for (int p : analysis::kOwnPercentiles) {
            if (p != 75)
                t.columns.push_back(columnWithUnit(std::string(q.name) + " " + std::to_string(p) + "%", q.unit));
        }
        t.columns.push_back(columnWithUnit(std::string("Max. ") + q.name, q.unit));
    }
    t.columns.push_back(columnWithUnit("Arrival Height 95%", u.length));
    t.columns.push_back("Design Check");

    for (size_t i = 0; i < r.barriers.size() && i < r.barrierTally.size(); ++i) {
        const Barrier& b = r.barriers[i];
        const BarrierTally& tally = r.barrierTally[i];
        const analysis::BarrierStatistics s = analysis::barrierStatistics(b, tally);
        const bool line = b.kind == Barrier::Kind::Line;
        std::vector<DataCell> row = {
            DataCell::textCell(b.name),
            DataCell::textCell(barrierKindName(b.kind)),
            DataCell::number(b.x),
            std::isfinite(b.height) ? DataCell::number(b.height) : DataCell::empty(),
            b.kind == Barrier::Kind::Fence ? DataCell::number(b.capacity) : DataCell::empty(),
            DataCell::number(tally.reached),
            DataCell::number(tally.stopped),
            DataCell::number(tally.passedThrough),
            DataCell::number(tally.overtopped),
            DataCell::number(tally.rebounded),
            line || tally.impacts.empty() ? DataCell::empty()
                                          : DataCell::number(s.shareAboveCapacity)};
        for (const auto& q : quantities) {
            const std::optional<analysis::OwnValues>& v = s.*(q.values);
            for (size_t k = 0; k < analysis::kOwnPercentiles.size(); ++k) {
                if (analysis::kOwnPercentiles[k] != 75)
                    row.push_back(v ? DataCell::number(v->percentile[k]) : DataCell::empty());
            }
            row.push_back(v ? DataCell::number(v->maximum) : DataCell::empty());
        }
        row.push_back(s.arrivalHeight95 ? DataCell::number(*s.arrivalHeight95) : DataCell::empty());
        row.push_back(DataCell::textCell(analysis::designCheckText(s)));
        t.rows.push_back(std::move(row));
    }
    return t;
}

} // namespace vexa
