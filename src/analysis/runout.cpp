// The runout curve from the stopped counts.
#include "analysis/runout.h"

#include "analysis/result_tables.h"

namespace vexa::analysis {

// Adds up every interval, including those past the last table row, so it agrees with the final
// cumulative count of runoutIntervals.
int rocksStoppedOnSlope(const RunResults& results)
{
    int total = 0;
    for (int count : results.stoppedCount)
        total += count;
    return total;
}

std::vector<RunoutInterval> runoutIntervals(const RunResults& results)
{
    const double last = results.lastEndX;
    const bool whole = slopeEndsOnInterval(results);
    const int tableRows = rocksStoppedIntervalRows(results);
    int intervals = tableRows;
    for (size_t k = 0; k < results.stoppedCount.size(); ++k) {
        // A stop past the table lengthens the curve: with 12 table rows and a rock counted at
        // index 13, the curve gets 14 intervals.
        if (results.stoppedCount[k] != 0 && static_cast<int>(k) + 1 > intervals)
            intervals = static_cast<int>(k) + 1;
    }
    std::vector<RunoutInterval> curve;
    curve.reserve(static_cast<size_t>(intervals > 0 ? intervals : 0));
    int cumulative = 0;
    for (int k = 0; k < intervals; ++k) {
        RunoutInterval interval;
        interval.fromX = 10.0 * k;
        // Only the table's own last interval is cut short at the end X; any added after it are a
        // full 10 units long.
        interval.toX = (k == tableRows - 1 && !whole) ? last : 10.0 * k + 10;
        interval.stopped = static_cast<size_t>(k) < results.stoppedCount.size()
                               ? results.stoppedCount[static_cast<size_t>(k)]
                               : 0;
        cumulative += interval.stopped;
        // The share is of all rocks released, not of those that stopped, so the curve can end
        // below 100. Without rocks it is 0 instead of a division by zero.
        interval.cumulativePercent =
            results.numberOfRocks > 0 ? 100.0 * cumulative / results.numberOfRocks : 0.0;
        curve.push_back(interval);
    }
    return curve;
}

// Adds up the stopped rocks itself instead of comparing cumulativePercent. For 95 % of 200 rocks
// it needs 190 and returns the end of the interval where the sum gets there.
std::optional<double> runoutDistance(const RunResults& results, double percent)
{
    if (results.numberOfRocks <= 0)
        return std::nullopt;
    // Counted in whole rocks, so that 95 % of 1000 rocks is reached at exactly 950.
    const double needed = percent * results.numberOfRocks / 100.0;
    int cumulative = 0;
    for (const RunoutInterval& interval : runoutIntervals(results)) {
        cumulative += interval.stopped;
        if (cumulative >= needed)
            return interval.toX;
    }
    return std::nullopt;
}

} // namespace vexa::analysis
