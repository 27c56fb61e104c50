// Runout: where along X the rocks came to rest, as the retention curve a catchment
// designer reads (what width of ditch holds 90, 95, 99 % of the rocks).
#pragma once

#include "model/run_results.h"

#include <optional>
#include <vector>

namespace vexa::analysis {

struct RunoutInterval
{
    double fromX = 0;
    double toX = 0;
    int stopped = 0;
    // Percent of all released rocks that stopped at or before toX.
    double cumulativePercent = 0;
};

// The intervals of the rocks-stopped table (the last one ending at the last cell's end
// X), plus any further interval in which a rock stopped, so that the curve ends at the
// share of rocks that stopped on the slope.
std::vector<RunoutInterval> runoutIntervals(const RunResults& results);

// Rocks that came to rest anywhere on the slope; the others left its end.
int rocksStoppedOnSlope(const RunResults& results);

// The end X of the first interval by which `percent` % of the released rocks have
// stopped; nothing when so many never stop on the slope.
std::optional<double> runoutDistance(const RunResults& results, double percent);

} // namespace vexa::analysis
