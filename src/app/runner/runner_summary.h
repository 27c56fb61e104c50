// The summary vexa-run prints after a run: the rock line, each analysis point in the
// display forms of the result pages, and the rocks-stopped table.
#pragma once

#include "app/runner/runner_options.h"
#include "io/run_checks.h"
#include "model/run_results.h"
#include "model/run_settings.h"
#include "model/slope_project.h"

#include <iosfwd>

namespace vexa::runner {

void printSummary(std::ostream& out, const SlopeProject& project, const RunSettingTexts& texts,
                  const RunSettings& settings, const RunResults& results,
                  const RunnerOptions& options);

} // namespace vexa::runner
