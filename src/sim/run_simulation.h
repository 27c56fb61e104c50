// The run: from an input file and run settings to complete results.
#pragma once

#include "model/run_results.h"
#include "model/run_settings.h"
#include "model/slope_project.h"
#include "sim/motion_constants.h"
#include "sim/random_source.h"
#include "sim/run_observer.h"

#include <cstdint>
#include <string>

namespace vexa::sim {

enum class RunOutcome {
    Completed,
    EndedByUser, // Yes to "Do you wish to end this simulation?"
    FileClosed,  // the observer reported the file closed during event processing
    Failed,      // the one failure path; the starter shows kRunFailureMessage
};

// The failure message, its two lines joined by a carriage return.
inline constexpr const char* kRunFailureMessage =
    "VEXA has performed an illegal function and will close this file.\r"
    "Check input file and simulation specifications for illogical entries.";

struct RunSummary
{
    RunOutcome outcome = RunOutcome::Failed;
    std::uint64_t evaluations = 0; // coarse and fine, all rocks
    std::uint64_t impacts = 0;
    std::string failureDetail; // what failed, for logs and tests; not shown to users
};

// Resets `results`, runs every rock and prepares the results. Unless the outcome is
// Completed, `results` is left reset: no partial results survive. Never throws.
RunSummary runSimulation(const SlopeProject& project, const RunSettings& settings,
                         RunObserver& observer, RandomSource& random, RunResults& results);

// The same with the process-wide generator.
RunSummary runSimulation(const SlopeProject& project, const RunSettings& settings,
                         RunObserver& observer, RunResults& results);

} // namespace vexa::sim
