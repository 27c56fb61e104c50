// The along-slope series: 63 points whose labels divide slopeMaxX into 62 steps,
// while the bins divide the last cell's end X into 60.
#include "analysis/along_slope.h"

#include "model/display_forms.h"

#include <cmath>
#include <limits>

namespace vexa::analysis {

namespace {

bool fitsSingle(const std::array<double, kSlopeBinCount>& values)
{
    for (double v : values) {
        if (!(std::fabs(v) <= std::numeric_limits<float>::max()))
            return false;
    }
    return true;
}

ChartData series(const std::string& caption, const std::string& leftTitle, float slopeMaxX,
                 const std::array<double, kSlopeBinCount>& values, const char* lengthUnit)
{
    ChartData chart;
    chart.caption = caption;
    chart.bottomTitle = std::string("Horizontal Distance Along Slope (") + lengthUnit + ")";
    chart.leftTitle = leftTitle;
    chart.drawSetting = 2;
    chart.setCount = 1;
    chart.points.resize(kSlopeBinCount);
    for (int k = 0; k < kSlopeBinCount; ++k) {
        const double step = k / 62.0;
        ChartPoint& p = chart.points[static_cast<size_t>(k)];
        p.label = paddedNumberText(floorToWhole(static_cast<double>(slopeMaxX) * step));
        p.value = static_cast<float>(values[static_cast<size_t>(k)]);
    }
    return chart;
}

} // namespace

bool buildAlongSlopeSeries(RunResults& results)
{
    if (!fitsSingle(results.slopeMaxBounce) || !fitsSingle(results.slopeMaxVelocity))
        return false;
    const UnitTexts& u = unitTexts(results.units);
    results.bounceHeightGraph = series("Bounce Height Graph  -  " + results.filePath,
                                       std::string("Maximum Bounce Height (") + u.length + ")",
                                       results.slopeMaxX, results.slopeMaxBounce, u.length);
    results.velocityGraph = series("Velocity Graph  -  " + results.filePath,
                                   std::string("Maximum Velocity (") + u.velocity + ")",
                                   results.slopeMaxX, results.slopeMaxVelocity, u.length);
    return true;
}

} // namespace vexa::analysis
