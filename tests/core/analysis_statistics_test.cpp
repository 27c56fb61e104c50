// Analysis point statistics, percentiles and their display forms.
#include "analysis/statistics.h"
#include "analysis/statistics_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vexa::analysis {
namespace {

// Checks the statistics of an analysis point and their texts, starting from tallies built here by
// hand. This helper adds up the sums, squares and extremes of three equally long lists, one value
// per rock, and computeStatistics then turns the tally into averages, deviations and classes for
// the text functions. The minimum starts at 1000, so faster rocks leave it there, and bounces are
// floored at 0.001 before the logarithm, so a zero bounce adds -3 instead of minus infinity.
AnalysisPointTally tallyOf(const std::vector<double>& v, const std::vector<double>& h,
                           const std::vector<double>& e)
{
    AnalysisPointTally t;
    t.minVelocity = 1000;
    for (size_t i = 0; i < v.size(); ++i) {
        t.count += 1;
        t.sumVelocity += v[i];
        t.sumVelocitySquared += v[i] * v[i];
        t.maxVelocity = std::max(t.maxVelocity, v[i]);
        t.minVelocity = std::min(t.minVelocity, v[i]);
        t.sumBounce += h[i];
        t.maxBounce = std::max(t.maxBounce, h[i]);
        const double lg = std::log10(std::max(h[i], 0.001));
        t.sumLogBounce += lg;
        t.sumLogBounceSquared += lg * lg;
        t.sumEnergy += e[i];
        t.sumEnergySquared += e[i] * e[i];
        t.maxEnergy = std::max(t.maxEnergy, e[i]);
    }
    return t;
}

// With four rocks the deviations are not computed: they stay 0, and the geometric one 1, which is
// 10 to the power 0. The velocity and energy percentiles then all equal the average, while the
// bounce ones still spread by the factor times 1.
TEST(Statistics, FourRocksHaveNoDeviations)
{
    AnalysisPointTally t = tallyOf({10, 12, 14, 16.4}, {1, 2, 4, 8}, {100, 200, 300, 400});
    AnalysisPointStatistics s;
    computeStatistics(t, s);
    EXPECT_DOUBLE_EQ(s.averageVelocity, 13.1);
    EXPECT_DOUBLE_EQ(s.averageBounce, 3.75);
    EXPECT_NEAR(s.geometricMeanBounce, std::sqrt(8.0), 1e-12); // 10 ^ (log10 64 / 4)
    EXPECT_DOUBLE_EQ(s.averageEnergy, 250);
    EXPECT_EQ(s.sdVelocity, 0);
    EXPECT_EQ(s.sdEnergy, 0);
    EXPECT_EQ(s.geometricSdBounce, 1);
    EXPECT_EQ(s.velocityClassLow, 10);
    // The class is a whole number: the fastest rock's 16.4 falls in class 16.
    EXPECT_EQ(s.velocityClassHigh, 16);
    EXPECT_EQ(s.bounceClassHigh, 8);

    const PercentileTexts p = percentileTexts(s);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p.velocity[i], "13.1");
        EXPECT_EQ(p.energy[i], "250");
    }
    // The geometric mean plus the factors themselves: 2.828427 + 0.6752 ...
    const std::array<std::string, 5> bounce = {"2.83", "3.5", "4.11", "4.48", "4.88"};
    EXPECT_EQ(p.bounce, bounce);
}

// From five rocks on, the squared deviations are divided by the count less one.
TEST(Statistics, FiveRocksUseTheSampleDeviation)
{
    AnalysisPointTally t =
        tallyOf({10, 12, 14, 16, 18}, {1, 10, 100, 1000, 0.1}, {100, 200, 300, 400, 500});
    AnalysisPointStatistics s;
    computeStatistics(t, s);
    EXPECT_NEAR(s.sdVelocity, std::sqrt(10.0), 1e-12); // (1020 - 980) / 4
    EXPECT_NEAR(s.sdEnergy, std::sqrt(25000.0), 1e-9); // (550000 - 450000) / 4
    EXPECT_NEAR(s.geometricMeanBounce, 10, 1e-12);     // logs 0, 1, 2, 3, -1
    // The squared logs sum to 15 and the logs to 5, so the variance is (15 - 25 / 5) / 4 = 2.5.
    EXPECT_NEAR(s.geometricSdBounce, std::pow(10.0, std::sqrt(2.5)), 1e-9);

    const PercentileTexts p = percentileTexts(s);
    EXPECT_EQ(p.velocity, (std::array<std::string, 5>{"14", "16.14", "18.06", "19.21", "20.5"}));
    // The second text is 300 + 0.6752 * 158.11 = 406.76, shown as 406: energy drops its decimals
    // where velocity keeps two.
    EXPECT_EQ(p.energy, (std::array<std::string, 5>{"300", "406", "502", "560", "625"}));
    EXPECT_EQ(p.bounce, (std::array<std::string, 5>{"10", "35.74", "58.89", "72.79", "88.38"}));
    // The geometric deviation, about 38.12, is added to the mean and not multiplied in: 10 + 25.74
    // gives the 35.74 above.
    EXPECT_DOUBLE_EQ(percentile(s, Quantity::Bounce, 0.6752), 10 + 0.6752 * s.geometricSdBounce);

    const DataPageTexts d = dataPageTexts(t, s);
    EXPECT_EQ(d.sdVelocity, " 3.16");
    EXPECT_EQ(d.sdEnergy, " 158");
    EXPECT_EQ(d.minVelocity, " 10");
    EXPECT_EQ(d.averageBounce, " 222.22"); // 1111.1 / 5
}

// With equal values the difference of the two sums can round to just below zero, and its square
// root would be NaN. The finite check catches that, and the tolerance allows for a tiny positive
// remainder.
TEST(Statistics, EqualValuesGiveZeroDeviationNotAFailure)
{
    AnalysisPointTally t =
        tallyOf({7.1, 7.1, 7.1, 7.1, 7.1, 7.1, 7.1}, {0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3},
                {1.7, 1.7, 1.7, 1.7, 1.7, 1.7, 1.7});
    AnalysisPointStatistics s;
    computeStatistics(t, s);
    EXPECT_TRUE(std::isfinite(s.sdVelocity) && s.sdVelocity < 1e-6);
    EXPECT_TRUE(std::isfinite(s.sdEnergy) && s.sdEnergy < 1e-6);
    EXPECT_NEAR(s.geometricSdBounce, 1, 1e-6);
}

// Both speeds exceed the starting 1000, so the minimum never moves. computeStatistics takes the
// low class from it first and then clears it in the caller's tally; the other order would give
// class 0.
TEST(Statistics, MinimumStillAtThousandBecomesZeroAfterTheClasses)
{
    AnalysisPointTally t = tallyOf({1200, 1300}, {1, 1}, {1, 1});
    ASSERT_EQ(t.minVelocity, 1000);
    AnalysisPointStatistics s;
    computeStatistics(t, s);
    EXPECT_EQ(t.minVelocity, 0);
    EXPECT_EQ(s.velocityClassLow, 1000);
}

TEST(DisplayForms, PercentilesAsWrittenWithoutDecimalRounding)
{
    struct Case
    {
        double velocity;
        const char* velocityText;
        double energy;
        const char* energyText;
    };
    // Velocity halves go to the even digit: 2.015 to 2.02, 2.005 to 2.00 and 1.125 to 1.12, with
    // trailing zeros dropped. The energies fit rounding to two decimals before the cut: 1234.996
    // becomes 1235.00, but 1234.994 stays at 1234.99 and shows 1234.
    for (const Case c : {Case{2.015, "2.02", 1234.996, "1235"}, Case{2.005, "2", 1234.994, "1234"},
                         Case{1.125, "1.12", 0.4, "0"}}) {
        AnalysisPointStatistics s;
        s.averageVelocity = c.velocity;
        s.averageEnergy = c.energy;
        // The deviations are left at their defaults, so the last energy percentile still equals
        // the average.
        const PercentileTexts p = percentileTexts(s);
        EXPECT_EQ(p.velocity[0], c.velocityText) << c.velocity;
        EXPECT_EQ(p.energy[4], c.energyText) << c.energy;
    }
    AnalysisPointTally t;
    t.maxEnergy = 999.9;
    EXPECT_EQ(dataPageTexts(t, AnalysisPointStatistics{}).maxEnergy, " 999");
}

TEST(DisplayForms, CaptionsAndHeadingLine)
{
    EXPECT_EQ(velocityCaption(UnitSystem::US), "Velocity (ft/sec)");
    EXPECT_EQ(bounceCaption(UnitSystem::Metric), "Bounce Height (m)");
    EXPECT_EQ(energyCaption(UnitSystem::Metric), "Kinetic Energy (J)");
    EXPECT_EQ(statisticsHeadingLine(UnitSystem::US),
              "Cumulative Probability           Velocity (ft/sec)                 Energy "
              "(ft-lb)                 Bounce Height (ft)");
    // The second space comes with the number, whose text form carries a leading blank, as in the
    // data page texts.
    EXPECT_EQ(rocksPassingText(87), "Total Rocks Passing Analysis Point:  87");
}

} // namespace
} // namespace vexa::analysis
