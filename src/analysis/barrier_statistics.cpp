// Barrier statistics from the rocks' own values, by the same percentile rule as the
// analysis points' own statistics.
#include "analysis/barrier_statistics.h"

#include <algorithm>

namespace vexa::analysis {

namespace {

size_t indexOf95()
{
    return static_cast<size_t>(
        std::find(kOwnPercentiles.begin(), kOwnPercentiles.end(), 95) - kOwnPercentiles.begin());
}

} // namespace

BarrierStatistics barrierStatistics(const Barrier& barrier, const BarrierTally& tally)
{
    BarrierStatistics s;
    if (!tally.impacts.empty()) {
        std::vector<double> height, energy, velocity;
        for (const BarrierImpact& i : tally.impacts) {
            height.push_back(i.height);
            energy.push_back(i.energy);
            velocity.push_back(i.velocity);
        }
        s.impactHeight = ownValues(std::move(height));
        s.impactEnergy = ownValues(std::move(energy));
        s.impactVelocity = ownValues(std::move(velocity));
        s.shareAboveCapacity = static_cast<double>(tally.aboveCapacity) /
                               static_cast<double>(tally.impacts.size());
    }
    if (!tally.arrivalHeights.empty()) {
        std::vector<double> sorted = tally.arrivalHeights;
        std::sort(sorted.begin(), sorted.end());
        s.arrivalHeight95 = percentileOfSorted(sorted, 95);
    }
    if (barrier.kind == Barrier::Kind::Line || !s.arrivalHeight95)
        return s;
    s.heightHolds = *s.arrivalHeight95 <= barrier.height;
    if (barrier.kind == Barrier::Kind::Fence && s.impactEnergy)
        s.energyHolds = s.impactEnergy->percentile[indexOf95()] <= barrier.capacity;
    return s;
}

const char* designCheckText(const BarrierStatistics& s)
{
    if (!s.heightHolds)
        return "";
    const bool height = *s.heightHolds;
    const bool energy = s.energyHolds.value_or(true);
    if (height && energy)
        return "holds";
    if (!height && !energy)
        return "fails: energy and height";
    return height ? "fails: energy" : "fails: height";
}

} // namespace vexa::analysis
