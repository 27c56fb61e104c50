// The constants of the motion model per unit system.
#pragma once

#include <cstdint>

namespace vexa::sim {

struct MotionConstants
{
    double gravity;
    double halfGravity; // its own constant: 4.9 in metric units, not 9.81 / 2
    double normalVelocityScale;
    double frictionVelocityScale;
    double contactVelocityScale;
};

inline constexpr MotionConstants kUSMotion{32.2, 16.1, 30, 250, 20};
inline constexpr MotionConstants kMetricMotion{9.81, 4.9, 9.14, 76.2, 6.1};

// 'M' selects the metric column, any other code the U.S. one.
inline constexpr const MotionConstants& motionConstantsFor(char unitCode)
{
    return unitCode == 'M' ? kMetricMotion : kUSMotion;
}

// A rock needing more evaluations than this ends the run as failed: a pathological
// input must not hold the program for ever (real rocks need a few thousand).
inline constexpr std::uint64_t kMaxEvaluationsPerRock = 10'000'000;

} // namespace vexa::sim
