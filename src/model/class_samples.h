// One rock class's own values in a design run, for the statistics of each class: its rocks'
// masses, where its stopped rocks came to rest and their energies at each analysis point.
#pragma once

#include "model/run_tallies.h"

#include <array>
#include <vector>

namespace vexa {

struct ClassSamples
{
    int rocks = 0;
    double sumMass = 0;
    std::vector<double> stopX;                                         // in rock order
    std::array<std::vector<double>, kAnalysisPointCount + 1> energy{}; // 1..3
};

} // namespace vexa
