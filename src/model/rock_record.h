// One released rock's own record, handed to the observer when the rock has stopped or
// left the slope, so that a run can write it out as it goes and hold none of them.
#pragma once

#include "model/run_tallies.h"

#include <array>

namespace vexa {

struct RockPointRecord
{
    bool passed = false;
    double velocity = 0;
    double bounce = 0; // as measured, before the logarithm's lower limit
    double energy = 0;
};

// What a design drew for one rock; all 0 in a run that draws nothing.
struct DrawnValues
{
    int rockClass = 0; // from 1
    int seeder = 0;    // from 1
    double diameter = 0;
    double length = 0;
    double thickness = 0;
    double mass = 0;
    double startVx = 0;
    double startVy = 0;
};

struct RockRecord
{
    int rock = 0; // from 1
    double releaseX = 0;
    double releaseY = 0;
    bool stopped = false; // false: it left the end of the slope
    double stopX = 0;
    bool impacted = false;
    double firstImpactX = 0;
    // The highest over the coarse evaluations of its flights and its analysis point samples.
    double maxBounce = 0;
    double maxEnergy = 0;
    int heldByBarrier = 0; // the design's barrier (from 1) that held it or threw it back
    std::array<RockPointRecord, kAnalysisPointCount + 1> point{}; // 1..3
    DrawnValues drawn;
};

} // namespace vexa
