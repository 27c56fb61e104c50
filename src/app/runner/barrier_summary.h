// The summary's lines on a design's barriers and sampling lines.
#pragma once

#include "model/run_results.h"

#include <iosfwd>

namespace vexa::runner {

// Nothing for a run without barriers.
void printBarrierSummary(std::ostream& out, const RunResults& results);

} // namespace vexa::runner
