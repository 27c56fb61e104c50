// The along-slope series of the highest bounce and the highest speed.
#pragma once

#include "model/run_results.h"

namespace vexa::analysis {

// Fills bounceHeightGraph and velocityGraph (63 points each) from the envelope. False
// when a value is beyond the single precision of a chart point (the run's failure path).
bool buildAlongSlopeSeries(RunResults& results);

} // namespace vexa::analysis
