// The results preparation after the last rock of a run.
#pragma once

#include "model/run_results.h"

namespace vexa::analysis {

// Absent points' counts to -1, statistics of every point with data, point 1's
// distributions, the along-slope series and both tables. False on an arithmetic or
// table failure, which ends the run as failed.
bool prepareResults(RunResults& results);

} // namespace vexa::analysis
