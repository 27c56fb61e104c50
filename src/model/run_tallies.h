// The data collected while the rocks move: the samples at the analysis points and at
// the cells' ends, and the limits the tallies are made for.
#pragma once

#include "model/slope_project.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vexa {

// Along-slope envelope bins 0..62.
inline constexpr int kSlopeBinCount = 63;
// A run of an input data file releases at most this many rocks.
inline constexpr int kMaxRocks = 32767;
// A design run on the 64-bit generator's streams may release this many.
inline constexpr int kMaxDesignRocks = 10'000'000;
// Longest slope the tables are made for: the rocks-stopped table has one row per 10
// length units, so at most this many intervals (a slope of about 10,000,000 units).
inline constexpr int kMaxStoppedIntervals = 1'000'000;

// A per-rock rounded value: empty for a rock that never passed the point, which is
// not the same as a recorded 0.
using RockEntry = std::optional<double>;

// Samples of the rocks passing one analysis point.
struct AnalysisPointTally
{
    double groundY = 0;
    int count = 0; // -1 after the run for an absent point 2 or 3
    double sumVelocity = 0;
    double sumVelocitySquared = 0;
    double maxVelocity = 0;
    double minVelocity = 0; // the run starts it at 1000
    double sumBounce = 0;   // heights as measured, not clamped
    double maxBounce = 0;
    double sumLogBounce = 0; // log10 of the height raised to at least 0.001
    double sumLogBounceSquared = 0;
    double sumEnergy = 0;
    double sumEnergySquared = 0;
    double maxEnergy = 0;
    // Rock r at index r - 1; entries 0..N.
    std::vector<RockEntry> rockBounce;
    std::vector<RockEntry> rockVelocity;

    void reset() { *this = AnalysisPointTally{}; }
};

// Samples of the rocks flying past the end of one cell.
struct CellEndTally
{
    std::int32_t count = 0;
    double sumVelocity = 0;
    double sumVelocitySquared = 0;
    double maxVelocity = 0;
    double sumBounce = 0; // heights above the cell's endY
    double maxBounce = 0;

    void reset() { *this = CellEndTally{}; }
};

} // namespace vexa
