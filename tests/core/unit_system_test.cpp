// The four accepted units texts, the run's code and the per-system texts.
#include "model/unit_system.h"

#include <gtest/gtest.h>

using namespace vexa;

TEST(UnitSystem, AcceptsExactlyTheFourTexts)
{
    EXPECT_EQ(parseUnitSystem("U.S."), UnitSystem::US);
    EXPECT_EQ(parseUnitSystem("u.s."), UnitSystem::US);
    EXPECT_EQ(parseUnitSystem("Metric"), UnitSystem::Metric);
    EXPECT_EQ(parseUnitSystem("metric"), UnitSystem::Metric);
    for (const char* refused : {"US", "U.S", "METRIC", " Metric", "Metric ", "", "u.S."})
        EXPECT_FALSE(parseUnitSystem(refused).has_value()) << refused;
}

TEST(UnitSystem, RunCodeIsMOnlyForMetric)
{
    EXPECT_EQ(unitCode("Metric"), 'M');
    EXPECT_EQ(unitCode("metric"), 'M');
    EXPECT_EQ(unitCode("U.S."), 'U');
    EXPECT_EQ(unitCode("anything"), 'U');
}

TEST(UnitSystem, TextsAndDefaults)
{
    EXPECT_STREQ(unitTexts(UnitSystem::US).energy, "ft-lb");
    EXPECT_STREQ(unitTexts(UnitSystem::Metric).density, "kg/m^3");
    EXPECT_EQ(defaultStartYVelocity(UnitSystem::Metric), -0.3);
    EXPECT_EQ(defaultRockDensity(UnitSystem::US), 165);
}
