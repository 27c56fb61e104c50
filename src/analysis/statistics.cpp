// Statistics of an analysis point from its tally, in the written order.
#include "analysis/statistics.h"

#include "model/display_forms.h"

#include <cmath>

namespace vexa::analysis {

namespace {

// Rounding alone can make a radicand slightly negative when all values are equal.
double sqrtOrZero(double radicand)
{
    return radicand < 0 ? 0.0 : std::sqrt(radicand);
}

} // namespace

void computeStatistics(AnalysisPointTally& tally, AnalysisPointStatistics& stats)
{
    const double n = tally.count;
    stats.averageVelocity = tally.sumVelocity / n;
    stats.averageBounce = tally.sumBounce / n;
    stats.velocityClassLow = floorToWhole(tally.minVelocity + 0.5);
    stats.velocityClassHigh = floorToWhole(tally.maxVelocity + 0.5);
    stats.bounceClassHigh = floorToWhole(tally.maxBounce + 0.5);
    const double meanLog = tally.sumLogBounce / n;
    stats.averageEnergy = tally.sumEnergy / n;
    double sdLog = 0;
    // Fewer than 5 rocks leave the deviations as the reset left them.
    if (tally.count >= 5) {
        stats.sdVelocity = sqrtOrZero(
            (tally.sumVelocitySquared - stats.averageVelocity * stats.averageVelocity * n) /
            (n - 1));
        stats.sdEnergy = sqrtOrZero(
            (tally.sumEnergySquared - stats.averageEnergy * stats.averageEnergy * n) / (n - 1));
        sdLog =
            sqrtOrZero((tally.sumLogBounceSquared * n - tally.sumLogBounce * tally.sumLogBounce) /
                       ((n - 1) * n));
    }
    if (tally.minVelocity == 1000)
        tally.minVelocity = 0;
    stats.geometricMeanBounce = std::pow(10.0, meanLog);
    stats.geometricSdBounce = std::pow(10.0, sdLog);
}

bool isFinite(const AnalysisPointStatistics& s)
{
    for (double v : {s.averageVelocity, s.averageBounce, s.geometricMeanBounce, s.averageEnergy,
                     s.sdVelocity, s.sdEnergy, s.geometricSdBounce, s.velocityClassLow,
                     s.velocityClassHigh, s.bounceClassHigh}) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

double percentile(const AnalysisPointStatistics& stats, Quantity quantity, double factor)
{
    switch (quantity) {
    case Quantity::Velocity:
        return stats.averageVelocity + factor * stats.sdVelocity;
    case Quantity::Energy:
        return stats.averageEnergy + factor * stats.sdEnergy;
    case Quantity::Bounce:
        return stats.geometricMeanBounce + factor * stats.geometricSdBounce;
    }
    return 0;
}

} // namespace vexa::analysis
