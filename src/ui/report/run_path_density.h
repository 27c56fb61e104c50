// A finished run's path density, counted only when the report first asks for it: the
// run is made again without a screen from the generator's state at its start, so the
// same rocks take the same paths, and a run whose report has no slope page costs
// nothing for it.
#pragma once

#include "model/run_settings.h"
#include "model/slope_project.h"
#include "sim/random_source.h"

#include <memory>

namespace vexa {

class PathDensity;

class RunPathDensity
{
  public:
    // project and settings as the run was given them; start: the generator before it.
    RunPathDensity(const SlopeProject& project, const RunSettings& settings,
                   const sim::Lcg24Random& start);

    // Counted at the first call, kept for the next; null if the run again should not
    // complete.
    std::shared_ptr<const PathDensity> density() const;

  private:
    SlopeProject project_;
    RunSettings settings_;
    sim::Lcg24Random start_;
    mutable std::shared_ptr<const PathDensity> counted_;
    mutable bool countedOnce_ = false;
};

} // namespace vexa
