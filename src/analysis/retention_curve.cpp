// The fine retention curve from the sorted stop X of the rocks.
#include "analysis/retention_curve.h"

#include <algorithm>
#include <cmath>

namespace vexa::analysis {

long retentionPointCount(double lastEndX, double step)
{
    if (!(step > 0) || !(lastEndX >= 0))
        return 0;
    const double intervals = std::ceil(lastEndX / step);
    return intervals + 1 > static_cast<double>(kMaxRetentionPoints)
               ? kMaxRetentionPoints + 1
               : static_cast<long>(intervals) + 1;
}

RetentionCurve retentionCurve(const RunResults& results, double step)
{
    RetentionCurve curve;
    curve.step = step;
    std::vector<double> stops = results.samples.stopX;
    std::sort(stops.begin(), stops.end());
    const double end = std::max(results.lastEndX, stops.empty() ? 0.0 : stops.back());
    const long count = retentionPointCount(end, step);
    if (count < 1 || count > kMaxRetentionPoints || results.numberOfRocks <= 0 ||
        !results.samples.kept)
        return curve;
    curve.points.reserve(static_cast<size_t>(count));
    size_t stopped = 0;
    for (long i = 0; i < count; ++i) {
        const double x = i + 1 == count ? end : std::min(end, static_cast<double>(i) * step);
        while (stopped < stops.size() && stops[stopped] <= x)
            ++stopped;
        curve.points.push_back({x, static_cast<double>(stopped) / results.numberOfRocks});
    }
    return curve;
}

std::optional<double> retentionDistance(const RetentionCurve& curve, double share)
{
    for (size_t i = 0; i < curve.points.size(); ++i) {
        const RetentionPoint& p = curve.points[i];
        if (p.shareStopped < share)
            continue;
        if (i == 0)
            return p.x;
        const RetentionPoint& before = curve.points[i - 1];
        const double t = (share - before.shareStopped) / (p.shareStopped - before.shareStopped);
        return before.x + t * (p.x - before.x);
    }
    return std::nullopt;
}

} // namespace vexa::analysis
