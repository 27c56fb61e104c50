// The cell-end and rocks-stopped grids: their texts and headings.
#include "analysis/result_tables.h"

#include "analysis/page_captions.h"
#include "model/display_forms.h"

#include <cmath>

namespace vexa::analysis {

void writeCellEndHeadings(TextGrid& grid)
{
    static const char* const headings[] = {"Cell No.",           "Max. Velocity",
                                           "Avg. Velocity",      "Std. Dev. Velocity",
                                           "Max. Bounce Height", "Avg. Bounce Height"};
    if (grid.rows < 1 || grid.columns < 6)
        return;
    for (int c = 0; c < 6; ++c)
        grid.at(0, c) = headings[c];
    for (int r = 1; r < grid.rows; ++r)
        grid.at(r, 0) = paddedNumberText(r);
}

void writeRocksStoppedHeadings(TextGrid& grid)
{
    if (grid.rows < 1 || grid.columns < 2)
        return;
    grid.at(0, 0) = "X Interval";
    grid.at(0, 1) = "Rocks Stopped";
}

CellEndValues cellEndValues(const CellEndTally& e)
{
    CellEndValues v;
    const double count = e.count;
    v.averageVelocity = e.sumVelocity / count;
    if (e.count > 4) {
        // As for the point statistics, a radicand that rounding made negative is 0.
        const double radicand =
            (e.sumVelocitySquared - v.averageVelocity * v.averageVelocity * count) / (count - 1);
        v.sdVelocity = radicand < 0 ? 0.0 : std::sqrt(radicand);
    }
    v.averageBounce = e.sumBounce / count;
    return v;
}

bool slopeEndsOnInterval(const RunResults& results)
{
    const double last = results.lastEndX;
    return last / 10 == floorToWhole(last / 10);
}

int rocksStoppedIntervalRows(const RunResults& results)
{
    return slopeEndsOnInterval(results) ? results.stoppedIntervalCount - 1
                                        : results.stoppedIntervalCount;
}

bool buildCellEndTable(RunResults& results)
{
    CellEndTable& table = results.cellEndTable;
    const int n = results.numberOfCells;
    const int rows = n + 1;
    table.caption = cellEndTableCaption(results.filePath);
    table.grid.resize(rows, 6);
    const UnitTexts& u = unitTexts(results.units);
    table.velocityUnitsLabel = std::string("Velocity Units: ") + u.velocity;
    table.bounceUnitsLabel = std::string("Bounce Height Units: ") + u.length;
    for (int c = 1; c <= n && static_cast<size_t>(c) < results.cellEnd.size(); ++c) {
        const CellEndTally& e = results.cellEnd[static_cast<size_t>(c)];
        if (e.count == 0) {
            table.grid.at(c, 1) = "No rocks";
            table.grid.at(c, 2) = "past end of cell";
            continue;
        }
        const CellEndValues v = cellEndValues(e);
        if (!std::isfinite(v.sdVelocity) || !std::isfinite(v.averageVelocity))
            return false;
        table.grid.at(c, 1) = paddedNumberText(roundWhole(e.maxVelocity));
        table.grid.at(c, 2) = paddedNumberText(roundWhole(v.averageVelocity));
        table.grid.at(c, 3) = paddedNumberText(roundHundredths(v.sdVelocity));
        table.grid.at(c, 4) = paddedNumberText(roundWhole(e.maxBounce));
        table.grid.at(c, 5) = paddedNumberText(floorToWhole(v.averageBounce));
    }
    writeCellEndHeadings(table.grid);
    return true;
}

void buildRocksStoppedTable(RunResults& results)
{
    RocksStoppedTable& table = results.rocksStoppedTable;
    const double last = results.lastEndX;
    const bool whole = slopeEndsOnInterval(results);
    const int rows = rocksStoppedIntervalRows(results) + 1;
    const std::string unit = std::string(" ") + unitTexts(results.units).length;
    table.caption = rocksStoppedTableCaption(results.filePath);
    table.grid.resize(rows, 2);
    for (int k = 0; k <= rows - 2; ++k) {
        const bool lastRow = k == rows - 2;
        const double to = (lastRow && !whole) ? last : 10.0 * k + 10;
        table.grid.at(k + 1, 0) = paddedNumberText(10.0 * k) + " To " + paddedNumberText(to) + unit;
        const int stopped = static_cast<size_t>(k) < results.stoppedCount.size()
                                ? results.stoppedCount[static_cast<size_t>(k)]
                                : 0;
        table.grid.at(k + 1, 1) = paddedNumberText(stopped);
    }
    writeRocksStoppedHeadings(table.grid);
}

} // namespace vexa::analysis
