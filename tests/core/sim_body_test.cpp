// Rock body values, shape codes, motion constants and the random source.
#include "model/run_settings.h"
#include "sim/motion_constants.h"
#include "sim/random_source.h"
#include "sim/rock_body.h"

#include <gtest/gtest.h>

namespace vexa::sim {
namespace {

TEST(RockBody, MetricSphere)
{
    const RockBody b = computeRockBody(RockShape::Spherical, 1, 0, 0, 2646, UnitSystem::Metric);
    EXPECT_DOUBLE_EQ(b.radius, 0.5);
    EXPECT_NEAR(b.mass, 1385.44236, 1e-5);
    EXPECT_NEAR(b.momentOfInertia, 138.544236, 1e-6);
    EXPECT_EQ(b.displayMass, 1385);
}

TEST(RockBody, USSphereUsesSinglePrecisionFourThirds)
{
    const RockBody b = computeRockBody(RockShape::Spherical, 1, 0, 0, 165, UnitSystem::US);
    // 0.125 * pi * 1.3333333730697632 * 165 / 32.2; with 4/3 in double precision the
    // mass would be about 8e-8 smaller.
    EXPECT_NEAR(b.mass, 2.68303728411, 1e-10);
    EXPECT_GT(b.mass - 2.68303720415, 7e-8);
    EXPECT_NEAR(b.momentOfInertia, 0.268303728411, 1e-11);
    EXPECT_EQ(b.displayMass, 86);
}

TEST(RockBody, CylinderRollsOnHalfItsLength)
{
    const RockBody b = computeRockBody(RockShape::Cylindrical, 1, 4, 0, 2646, UnitSystem::Metric);
    EXPECT_DOUBLE_EQ(b.radius, 2);
    EXPECT_DOUBLE_EQ(b.crossSectionRadius, 0.5);
    EXPECT_NEAR(b.mass, 8312.6541614, 1e-6);             // pi * 4 * 0.25 * 2646
    EXPECT_NEAR(b.momentOfInertia, 11603.0797670, 1e-6); // m/16 + 16 m / 12
    EXPECT_EQ(b.displayMass, 8313);
}

TEST(RockBody, DiscAndUSForms)
{
    const RockBody d = computeRockBody(RockShape::Discoidal, 2, 0, 0.5, 2646, UnitSystem::Metric);
    EXPECT_DOUBLE_EQ(d.radius, 1);
    EXPECT_NEAR(d.mass, 4156.3270807, 1e-6); // pi * 0.5 * 1 * 2646
    EXPECT_NEAR(d.momentOfInertia, 2078.1635403, 1e-6);
    const RockBody u = computeRockBody(RockShape::Discoidal, 2, 0, 0.5, 165, UnitSystem::US);
    EXPECT_NEAR(u.mass, 3.14159265358979 * 0.5 * 165 / 32.2, 1e-12);
    EXPECT_EQ(u.displayMass, 259); // floor(32.2 * m + 0.5) = floor(259.18 + 0.5)
}

TEST(RockBody, UnknownShapeLeavesBodyUnset)
{
    const RockBody b = computeRockBody(RockShape::None, 1, 1, 1, 165, UnitSystem::US);
    EXPECT_EQ(b.radius, 0);
    EXPECT_EQ(b.mass, 0);
    EXPECT_EQ(rockShapeOf("spherical"), RockShape::None);
    EXPECT_EQ(rockShapeOf("Discoidal"), RockShape::Discoidal);
    EXPECT_EQ(rockShapeOf("Cylindrical"), RockShape::Cylindrical);
    EXPECT_EQ(rockShapeOf("Spherical"), RockShape::Spherical);
}

TEST(MotionConstants, ByUnitCode)
{
    EXPECT_EQ(motionConstantsFor('M').halfGravity, 4.9);
    EXPECT_EQ(motionConstantsFor('M').gravity, 9.81);
    EXPECT_EQ(motionConstantsFor('U').halfGravity, 16.1);
    EXPECT_EQ(motionConstantsFor('x').contactVelocityScale, 20);
    EXPECT_EQ(motionConstantsFor('M').frictionVelocityScale, 76.2);
}

TEST(Random, TwentyFourBitSequenceFromItsSeed)
{
    Lcg24Random g;
    // (327680 * 1140671485 + 12820163) mod 2^24 = 11837123, and so on.
    EXPECT_EQ(g.next(), 11837123.0f / 16777216.0f);
    EXPECT_EQ(g.state(), 11837123u);
    EXPECT_EQ(g.next(), 8949370.0f / 16777216.0f);
    EXPECT_EQ(g.next(), 9722709.0f / 16777216.0f);
    EXPECT_EQ(&processRandom(), &processRandom());
}

} // namespace
} // namespace vexa::sim
