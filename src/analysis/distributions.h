// The bounce height and velocity distributions of an analysis point and their charts.
#pragma once

#include "model/run_results.h"

namespace vexa::analysis {

// Both fill results.bounceDistribution[point] / results.velocityDistribution and the
// point's chart, from the tally's per-rock entries and the point's statistics. Call
// only for a point with data. False when a class is out of the table's range (the
// run's failure path).
bool buildBounceDistribution(RunResults& results, int point);
bool buildVelocityDistribution(RunResults& results, int point);
// The charts of points 2 and 3 are built when the paging reaches them: builds those of
// a point with data that are still empty (a file or report needs every chart).
void buildMissingDistributions(RunResults& results);

} // namespace vexa::analysis
