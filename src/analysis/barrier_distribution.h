// The distribution of a barrier's impact heights or energies for its page: counts in
// classes of one round width from 0, so that the bars read as the values do.
#pragma once

#include "model/derived_results.h"

#include <vector>

namespace vexa::analysis {

// The class width for values up to maximum in about `classes` classes: 1, 2 or 5 times a
// power of ten (1 when the maximum is 0 or less).
double roundClassWidth(double maximum, int classes);

// One point per class [k w, (k + 1) w) from 0 to past the largest value, labelled
// "lo-hi"; the largest value falls in the last class. Empty without values.
ChartData barrierDistribution(const std::vector<double>& values, const std::string& caption,
                              const std::string& bottomTitle);

} // namespace vexa::analysis
