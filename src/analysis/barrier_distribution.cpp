// Counting a barrier's impacts into round classes.
#include "analysis/barrier_distribution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vexa::analysis {

namespace {
constexpr int kClasses = 10;

std::string boundText(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}
} // namespace

double roundClassWidth(double maximum, int classes)
{
    if (!(maximum > 0) || classes < 1)
        return 1;
    const double raw = maximum / classes;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= raw)
            return step * power;
    }
    return 10 * power;
}

ChartData barrierDistribution(const std::vector<double>& values, const std::string& caption,
                              const std::string& bottomTitle)
{
    ChartData chart;
    if (values.empty())
        return chart;
    chart.caption = caption;
    chart.bottomTitle = bottomTitle;
    chart.leftTitle = "Number of Rocks";
    chart.drawSetting = 2;
    chart.setCount = 1;
    const double maximum = *std::max_element(values.begin(), values.end());
    const double width = roundClassWidth(maximum, kClasses);
    const int classes = std::max(1, static_cast<int>(std::floor(maximum / width)) + 1);
    std::vector<int> counts(static_cast<size_t>(classes), 0);
    for (const double v : values) {
        const int k =
            std::clamp(static_cast<int>(std::floor(std::max(v, 0.0) / width)), 0, classes - 1);
        ++counts[static_cast<size_t>(k)];
    }
    for (int k = 0; k < classes; ++k)
        chart.points.push_back({boundText(k * width) + "-" + boundText((k + 1) * width),
                                static_cast<float>(counts[static_cast<size_t>(k)]), 0});
    return chart;
}

} // namespace vexa::analysis
