// Rows of the rocks table, one record at a time.
#include "io/rock_records_csv.h"

#include "io/csv_text.h"
#include "io/data_export.h"

#include <cerrno>

namespace vexa {

namespace {

bool pointOfRun(const RunResults& results, int k)
{
    return results.analysisPointDefined[static_cast<size_t>(k)];
}

} // namespace

std::vector<std::string> rockRecordColumns(const RunResults& results)
{
    const UnitTexts& u = unitTexts(results.units);
    std::vector<std::string> columns = {"Rock",
                                        columnWithUnit("Release X", u.length),
                                        columnWithUnit("Release Y", u.length),
                                        "End",
                                        columnWithUnit("Stop X", u.length),
                                        columnWithUnit("First Impact X", u.length),
                                        columnWithUnit("Highest Bounce Height", u.length),
                                        columnWithUnit("Highest Kinetic Energy", u.energy)};
    // A design's barriers: the one that held the rock or threw it back.
    if (!results.barriers.empty())
        columns.emplace_back("Held By Barrier");
    // A design that draws: the rock's class, seeder, drawn size and mass, start velocity.
    if (!results.variability.empty()) {
        for (const char* name : {"Rock Class", "Seeder"})
            columns.emplace_back(name);
        for (const char* name : {"Diameter", "Length", "Thickness"})
            columns.push_back(columnWithUnit(name, u.length));
        columns.push_back(columnWithUnit("Mass", u.mass));
        columns.push_back(columnWithUnit("Start X Velocity", u.velocity));
        columns.push_back(columnWithUnit("Start Y Velocity", u.velocity));
    }
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (!pointOfRun(results, k))
            continue;
        const std::string ap = "AP " + std::to_string(k) + " ";
        columns.push_back(ap + "Passed");
        columns.push_back(columnWithUnit(ap + "Velocity", u.velocity));
        columns.push_back(columnWithUnit(ap + "Bounce Height", u.length));
        columns.push_back(columnWithUnit(ap + "Kinetic Energy", u.energy));
    }
    return columns;
}

std::vector<DataCell> rockRecordCells(const RockRecord& r, const RunResults& results)
{
    std::vector<DataCell> cells = {DataCell::number(r.rock),
                                   DataCell::number(r.releaseX),
                                   DataCell::number(r.releaseY),
                                   DataCell::textCell(r.stopped ? "stopped" : "left slope"),
                                   r.stopped ? DataCell::number(r.stopX) : DataCell::empty(),
                                   r.impacted ? DataCell::number(r.firstImpactX)
                                              : DataCell::empty(),
                                   DataCell::number(r.maxBounce),
                                   DataCell::number(r.maxEnergy)};
    if (!results.barriers.empty()) {
        const size_t held = static_cast<size_t>(r.heldByBarrier);
        cells.push_back(held >= 1 && held <= results.barriers.size()
                            ? DataCell::textCell(results.barriers[held - 1].name)
                            : DataCell::empty());
    }
    if (!results.variability.empty()) {
        const DrawnValues& d = r.drawn;
        const Variability& v = results.variability;
        const size_t c = static_cast<size_t>(d.rockClass);
        const size_t s = static_cast<size_t>(d.seeder);
        cells.push_back(c >= 1 && c <= v.classes.size() ? DataCell::textCell(v.classes[c - 1].name)
                                                        : DataCell::empty());
        cells.push_back(s >= 1 && s <= v.seeders.size() ? DataCell::textCell(v.seeders[s - 1].name)
                                                        : DataCell::empty());
        // Without classes the rock is the run's: its size is in the settings, not drawn.
        for (double value : {d.diameter, d.length, d.thickness})
            cells.push_back(c >= 1 && value > 0 ? DataCell::number(value) : DataCell::empty());
        const double massScale = results.units == UnitSystem::Metric ? 1 : 32.2;
        cells.push_back(DataCell::number(d.mass * massScale));
        cells.push_back(DataCell::number(d.startVx));
        cells.push_back(DataCell::number(d.startVy));
    }
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (!pointOfRun(results, k))
            continue;
        const RockPointRecord& p = r.point[static_cast<size_t>(k)];
        cells.push_back(DataCell::number(p.passed ? 1 : 0));
        for (double value : {p.velocity, p.bounce, p.energy})
            cells.push_back(p.passed ? DataCell::number(value) : DataCell::empty());
    }
    return cells;
}

bool produceRockRecordsCsv(const RunResults& results, const RockRecordScratch& rocks,
                           const AppendBytes& append)
{
    if (!append(csvRecord(rockRecordColumns(results))))
        return false;
    std::vector<std::string> fields;
    return rocks.forEach([&](const RockRecord& record) {
        fields.clear();
        for (const DataCell& cell : rockRecordCells(record, results))
            fields.push_back(cell.text);
        return append(csvRecord(fields));
    });
}

bool produceRockRecordsJsonRows(const RunResults& results, const RockRecordScratch& rocks,
                                const AppendBytes& append)
{
    bool first = true;
    return rocks.forEach([&](const RockRecord& record) {
        const std::string row = jsonTableRow(rockRecordCells(record, results));
        const bool ok = append((first ? "\n    " : ",\n    ") + row);
        first = false;
        return ok;
    });
}

FileOutcome writeRockRecordsCsv(const std::string& path, const RunResults& results,
                                const RockRecordScratch& rocks)
{
    if (!rocks.ok())
        return FileOutcome::fromErrno(rocks.error());
    PreparedWrite write = prepareFileWrite(path, [&](const AppendBytes& append) {
        return produceRockRecordsCsv(results, rocks, append);
    });
    return write.ok() ? write.commit() : write.outcome();
}

} // namespace vexa
