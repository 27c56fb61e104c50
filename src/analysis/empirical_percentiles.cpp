// Percentiles from the order statistics of the rocks' own values.
#include "analysis/empirical_percentiles.h"

#include <algorithm>
#include <cmath>

namespace vexa::analysis {

double percentileOfSorted(const std::vector<double>& sorted, double p)
{
    const double h = static_cast<double>(sorted.size() - 1) * (p / 100.0);
    const double below = std::floor(h);
    const size_t j = static_cast<size_t>(below);
    if (j + 1 >= sorted.size())
        return sorted.back();
    return sorted[j] + (h - below) * (sorted[j + 1] - sorted[j]);
}

OwnValues ownValues(std::vector<double> values)
{
    OwnValues out;
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (double v : values)
        sum += v;
    out.mean = sum / static_cast<double>(values.size());
    out.maximum = values.back();
    for (size_t i = 0; i < kOwnPercentiles.size(); ++i)
        out.percentile[i] = percentileOfSorted(values, kOwnPercentiles[i]);
    return out;
}

double retainedShare(int passing, int released)
{
    return released > 0 ? 1.0 - static_cast<double>(passing) / released : 0.0;
}

std::optional<OwnPointStatistics> ownPointStatistics(const RunResults& results, int point)
{
    const size_t k = static_cast<size_t>(point);
    if (point < 1 || point > kAnalysisPointCount || !results.hasData(point))
        return std::nullopt;
    const PointSamples& samples = results.samples.point[k];
    if (samples.velocity.empty())
        return std::nullopt;
    OwnPointStatistics s;
    s.passing = static_cast<int>(samples.velocity.size());
    s.released = results.numberOfRocks;
    s.retainedShare = retainedShare(s.passing, s.released);
    s.velocity = ownValues(samples.velocity);
    s.bounce = ownValues(samples.bounce);
    s.energy = ownValues(samples.energy);
    return s;
}

} // namespace vexa::analysis
