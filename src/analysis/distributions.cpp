// Bounce height and velocity distributions: one class per whole unit, counted from
// the per-rock rounded values of the rocks that passed the point.
#include "analysis/distributions.h"

#include "analysis/chart_texts.h"
#include "analysis/statistics_texts.h"
#include "model/display_forms.h"

#include <cmath>
#include <limits>

namespace vexa::analysis {

namespace {

// Classes index tables of 16-bit bounds.
constexpr double kMaxClass = 32766;

bool validClass(double c)
{
    return c >= 0 && c <= kMaxClass;
}

ChartData distributionChart(const std::string& caption, const std::string& bottomTitle,
                            int pointCount)
{
    ChartData chart;
    chart.caption = caption;
    chart.bottomTitle = bottomTitle;
    chart.leftTitle = kFrequencyTitle;
    chart.drawSetting = 2;
    chart.setCount = 1;
    chart.points.assign(static_cast<size_t>(pointCount), ChartPoint{});
    return chart;
}

// Calls f with each rock's rounded value at the point: from the per-rock entries, or for a
// design of more rocks than they hold, from the rocks' own values rounded as the entries
// are (the bounce first raised to the logarithm's lower limit).
template <typename F> void forEachRounded(const RunResults& results, int point, bool bounce, F f)
{
    const AnalysisPointTally& tally = results.tally[point];
    const std::vector<RockEntry>& entries = bounce ? tally.rockBounce : tally.rockVelocity;
    if (!entries.empty() || !results.samples.kept) {
        for (const RockEntry& e : entries) {
            if (e)
                f(*e);
        }
        return;
    }
    const PointSamples& own = results.samples.point[static_cast<size_t>(point)];
    for (double v : bounce ? own.bounce : own.velocity)
        f(std::floor((bounce && v < 0.001 ? 0.001 : v) + 0.5));
}

} // namespace

bool buildBounceDistribution(RunResults& results, int point)
{
    const AnalysisPointStatistics& stats = results.statistics[point];
    if (!validClass(stats.bounceClassHigh))
        return false;
    BounceDistribution& d = results.bounceDistribution[point];
    d.highClass = static_cast<int>(stats.bounceClassHigh);
    double low = std::numeric_limits<double>::infinity();
    forEachRounded(results, point, true, [&](double e) {
        if (e < low)
            low = e;
    });
    if (low == std::numeric_limits<double>::infinity())
        low = d.highClass;
    if (!validClass(low) || low > d.highClass)
        return false;
    d.lowClass = static_cast<int>(low);
    d.counts.assign(static_cast<size_t>(d.highClass) + 2, 0);
    forEachRounded(results, point, true, [&](double e) {
        if (e >= d.lowClass && e <= d.highClass)
            d.counts[static_cast<size_t>(e)] += 1;
    });

    const int classes = d.highClass + 1 - d.lowClass;
    const int pointCount = (d.highClass == 0 || classes < 2) ? 2 : classes;
    ChartData chart =
        distributionChart(pointCaption(point, "Bounce Height Distribution", results.filePath),
                          bounceCaption(results.units), pointCount);
    for (int p = 1; p <= classes; ++p) {
        ChartPoint& cp = chart.points[static_cast<size_t>(p - 1)];
        cp.label = paddedNumberText(d.lowClass + p - 1);
        cp.colour = kBarColour;
        cp.value = static_cast<float>(d.counts[static_cast<size_t>(d.lowClass + p - 1)]);
    }
    // The spare second point of a single class: no label, value 0, like the velocity
    // chart's.
    if (classes < 2)
        chart.points[1].colour = kBarColour;
    results.bounceChart[point] = std::move(chart);
    return true;
}

bool buildVelocityDistribution(RunResults& results, int point)
{
    const AnalysisPointStatistics& stats = results.statistics[point];
    if (!validClass(stats.velocityClassLow) || !validClass(stats.velocityClassHigh) ||
        stats.velocityClassHigh < stats.velocityClassLow)
        return false;
    VelocityDistribution& d = results.velocityDistribution;
    d.point = point;
    d.lowClass = static_cast<int>(stats.velocityClassLow);
    d.highClass = static_cast<int>(stats.velocityClassHigh);
    const int span = d.highClass - d.lowClass;
    d.counts.assign(static_cast<size_t>(span) + 2, 0);
    forEachRounded(results, point, false, [&](double e) {
        if (e >= d.lowClass && e <= d.highClass)
            d.counts[static_cast<size_t>(e - d.lowClass)] += 1;
    });

    const int pointCount = span == 0 ? 2 : span + 1;
    ChartData chart =
        distributionChart(pointCaption(point, "Velocity Distribution", results.filePath),
                          velocityCaption(results.units), pointCount);
    if (span == 0) {
        chart.points[1].colour = kBarColour;
        chart.points[1].value = 0;
    }
    for (int p = 1; p <= span + 1; ++p) {
        ChartPoint& cp = chart.points[static_cast<size_t>(p - 1)];
        cp.label = paddedNumberText(d.lowClass + p - 1);
        cp.colour = kBarColour;
        cp.value = static_cast<float>(d.counts[static_cast<size_t>(p - 1)]);
    }
    results.velocityChart[point] = std::move(chart);
    return true;
}

void buildMissingDistributions(RunResults& results)
{
    for (int point = 2; point <= kAnalysisPointCount; ++point) {
        if (!results.hasData(point))
            continue;
        const size_t k = static_cast<size_t>(point);
        if (results.bounceChart[k].points.empty())
            buildBounceDistribution(results, point);
        if (results.velocityChart[k].points.empty())
            buildVelocityDistribution(results, point);
    }
}

} // namespace vexa::analysis
