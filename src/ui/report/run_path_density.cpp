// The run made again for its path density alone.
#include "ui/report/run_path_density.h"

#include "model/run_results.h"
#include "sim/run_simulation.h"
#include "ui/report/path_density.h"

namespace vexa {

RunPathDensity::RunPathDensity(const SlopeProject& project, const RunSettings& settings,
                               const sim::Lcg24Random& start)
    : project_(project), settings_(settings), start_(start)
{
}

std::shared_ptr<const PathDensity> RunPathDensity::density() const
{
    if (countedOnce_)
        return counted_;
    countedOnce_ = true;
    sim::RunObserver none;
    PathDensityObserver counting(project_, none);
    sim::Lcg24Random random = start_;
    RunResults results;
    if (sim::runSimulation(project_, settings_, counting, random, results).outcome ==
        sim::RunOutcome::Completed)
        counted_ = counting.density();
    return counted_;
}

} // namespace vexa
