// Counting the passing rocks' energies into classes of a round width.
#include "analysis/energy_distribution.h"

#include <algorithm>
#include <cmath>

namespace vexa::analysis {

double energyClassWidth(double maximum)
{
    if (!(maximum > 0) || !std::isfinite(maximum))
        return 1;
    double width = std::pow(10.0, std::floor(std::log10(maximum / 50)));
    for (;;) {
        for (double factor : {1.0, 2.0, 5.0}) {
            if (maximum / (width * factor) < 50)
                return width * factor;
        }
        width *= 10;
    }
}

std::vector<ValueClass> energyDistribution(const RunResults& results, int point)
{
    std::vector<ValueClass> classes;
    if (point < 1 || point > kAnalysisPointCount)
        return classes;
    const std::vector<double>& energy = results.samples.point[static_cast<size_t>(point)].energy;
    if (energy.empty())
        return classes;
    const auto [low, high] = std::minmax_element(energy.begin(), energy.end());
    const double width = energyClassWidth(*high);
    const long first = static_cast<long>(std::floor(*low / width));
    const long last = static_cast<long>(std::floor(*high / width));
    for (long j = first; j <= last; ++j)
        classes.push_back({static_cast<double>(j) * width, static_cast<double>(j + 1) * width, 0});
    for (double e : energy) {
        const long j = std::clamp(static_cast<long>(std::floor(e / width)), first, last);
        classes[static_cast<size_t>(j - first)].rocks += 1;
    }
    return classes;
}

} // namespace vexa::analysis
