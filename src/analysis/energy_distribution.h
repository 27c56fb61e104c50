// The kinetic energy distribution of the rocks passing an analysis point, beside the
// bounce height and velocity ones: classes of one round width (1, 2 or 5 times a power
// of ten) chosen so that about twenty to fifty classes cover the values.
#pragma once

#include "model/run_results.h"

#include <vector>

namespace vexa::analysis {

struct ValueClass
{
    double lower = 0; // the class holds lower <= value < upper
    double upper = 0;
    int rocks = 0;
};

// The smallest round width that covers 0..maximum in at most 50 classes.
double energyClassWidth(double maximum);

// Empty for a point without the rocks' own values.
std::vector<ValueClass> energyDistribution(const RunResults& results, int point);

} // namespace vexa::analysis
