// A barrier page's distributions: round class widths, and every impact counted once in
// the class that holds it, the largest in the last.
#include "analysis/barrier_distribution.h"

#include <gtest/gtest.h>

#include <numeric>

namespace vexa::analysis {
namespace {

TEST(BarrierDistribution, RoundWidths)
{
    const struct
    {
        double maximum;
        double width;
    } cases[] = {{48658.78, 5000}, {5.98, 1}, {0.27, 0.05}, {100, 10}, {0, 1}, {101, 20}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundClassWidth(c.maximum, 10), c.width) << c.maximum;
}

TEST(BarrierDistribution, EveryValueInItsClass)
{
    // Width 5 up to 45: [0, 5) ... [45, 50); 5, 10 and 45 open their classes.
    const ChartData chart =
        barrierDistribution({0, 4.99, 5, 9.9, 10, 44.9, 45}, "energy", "Impact Energy (ft-lb)");
    ASSERT_EQ(chart.points.size(), 10u);
    EXPECT_EQ(chart.points[0].label, "0-5");
    EXPECT_EQ(chart.points[9].label, "45-50");
    const float counts[] = {2, 2, 1, 0, 0, 0, 0, 0, 1, 1};
    for (size_t k = 0; k < 10; ++k)
        EXPECT_EQ(chart.points[k].value, counts[k]) << "class " << k;
    EXPECT_EQ(chart.bottomTitle, "Impact Energy (ft-lb)");

    // The largest value on a class boundary still has a class of its own.
    const ChartData edge = barrierDistribution({1, 2, 50}, "", "");
    ASSERT_EQ(edge.points.size(), 11u);
    EXPECT_EQ(edge.points.back().value, 1);
    const float total = std::accumulate(edge.points.begin(), edge.points.end(), 0.0f,
                                        [](float s, const ChartPoint& p) { return s + p.value; });
    EXPECT_EQ(total, 3);

    EXPECT_TRUE(barrierDistribution({}, "", "").points.empty());
}

} // namespace
} // namespace vexa::analysis
