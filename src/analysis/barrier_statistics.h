// What a barrier saw, summed up for a designer: the counts, the rocks' own percentiles
// of impact height and energy, the share of impacts above a fence's capacity, and the
// design check of the 95 % values against the capacity and the height.
#pragma once

#include "analysis/empirical_percentiles.h"
#include "model/barrier.h"

#include <optional>

namespace vexa::analysis {

struct BarrierStatistics
{
    std::optional<OwnValues> impactHeight; // none when no rock met it below its top
    std::optional<OwnValues> impactEnergy;
    std::optional<OwnValues> impactVelocity;
    std::optional<double> arrivalHeight95; // of every rock that reached it
    double shareAboveCapacity = 0;         // of the impacts
    // The design check, for fences and walls (none for a sampling line or when no rock
    // reached it): the 95 % arrival height within the height, and for a fence the 95 %
    // impact energy within the capacity.
    std::optional<bool> heightHolds;
    std::optional<bool> energyHolds;
};

BarrierStatistics barrierStatistics(const Barrier& barrier, const BarrierTally& tally);

// "holds", "fails: height", "fails: energy", "fails: energy and height", or empty.
const char* designCheckText(const BarrierStatistics& s);

} // namespace vexa::analysis
