// The impact response: incoming velocity and spin to rebound velocity and spin, on a
// surface tilted by a random share of the cell's roughness angle.
#pragma once

#include "sim/motion_constants.h"
#include "sim/rock_body.h"

namespace vexa::sim {

struct ImpactInput
{
    double vx = 0; // incoming, at the corrected impact time
    double vy = 0;
    double angularVelocity = 0;
    double theta = 0; // slope angle of the cell
    double phi = 0;   // roughness angle times the random number
    double normalCoefficient = 0;
    double tangentialCoefficient = 0;
};

struct ImpactResult
{
    bool caught = false; // beta > 1.57: vx = -1, impact speed unchanged
    double alpha = 0;
    double beta = 0;
    double impactSpeed = 0;
    double vn2 = 0;
    double f = 0;
    double vt2 = 0;
    double gamma = 0;
    double vx = 0;
    double vy = 0;
    double angularVelocity = 0;
};

// Steps I5 and I7 to I9; throws RunFailure on a division by zero or a root of a
// negative value.
ImpactResult rebound(const ImpactInput& in, const RockBody& body, const MotionConstants& k);

} // namespace vexa::sim
