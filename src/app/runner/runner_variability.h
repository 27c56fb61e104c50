// A design's materials, rock classes and seeders on their way to the run: the options
// they stand for, the cells' means, and the one road a design that varies nothing takes.
#pragma once

#include "app/runner/runner_options.h"
#include "model/run_results.h"
#include "model/run_settings.h"
#include "model/slope_project.h"

#include <iosfwd>

namespace vexa::runner {

// Whether a design's tables vary anything: more than one class or seeder, a spread, a
// drawn size, a seeder other than one even band of the input file.
bool variabilityDraws(const Variability& variability);

// After the design's options are read: the classes' first rock and the first seeder's
// velocity become the rock options (so the checks and the rock line see them), and a
// design that draws is refused unless it runs on the 64-bit generator. Returns ExitDone
// or the exit status after a message naming the design file.
int takeVariability(const Variability& variability, const std::string& file, RunnerOptions& options,
                    std::ostream& err);

// Before the checks: each material's means become its cells' texts, as if the input file
// held them. Refuses a material's cell beyond the slope.
int applyMaterialMeans(const RunnerOptions& options, SlopeProject& project, std::ostream& err);

// The summary's lines on the distributions drawn and each class's own statistics.
void printVariabilitySummary(std::ostream& out, const RunResults& results);

} // namespace vexa::runner
