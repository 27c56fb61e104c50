// The summary's lines on the rocks' own values: the stop speed, each point's rocks
// passing, share retained and own percentiles, and the retention distances.
#pragma once

#include "analysis/retention_curve.h"
#include "model/run_results.h"

#include <iosfwd>

namespace vexa::runner {

void printDesignSummary(std::ostream& out, const RunResults& results,
                        const analysis::RetentionOptions& retention);

} // namespace vexa::runner
