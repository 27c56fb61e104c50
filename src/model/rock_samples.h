// The rocks' own values kept as the run goes, beside the tallies' sums: each passing
// rock's velocity, bounce height and kinetic energy at each analysis point, and where
// each stopped rock came to rest. A few doubles per rock, never a path.
#pragma once

#include "model/run_tallies.h"

#include <array>
#include <vector>

namespace vexa {

// In the order the rocks passed; the three lists run in step.
struct PointSamples
{
    std::vector<double> velocity;
    std::vector<double> bounce; // as measured: may be slightly below 0 (down to -0.1)
    std::vector<double> energy;
};

struct RockSamples
{
    bool kept = false; // set by a run; results read from a results file have none
    std::array<PointSamples, kAnalysisPointCount + 1> point{}; // 1..3; 0 unused
    std::vector<double> stopX; // in the order the rocks stopped; rocks that left the end have none
};

} // namespace vexa
