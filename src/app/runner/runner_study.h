// vexa-run --study: every row of a study file run as its own single run, in parallel,
// each variant's files written as it completes, then DIR/summary.csv.
#pragma once

#include "app/runner/runner.h"
#include "app/runner/runner_options.h"

#include <iosfwd>

namespace vexa::runner {

// Exit status: 0 when every variant was done, otherwise the status of the first row
// that failed (130 when the user ended the study).
int runStudy(const RunnerOptions& options, std::ostream& out, std::ostream& err,
             const RunnerEnvironment& environment);

} // namespace vexa::runner
