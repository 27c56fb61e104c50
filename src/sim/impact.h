// The impact response: incoming velocity and spin to rebound velocity and spin, on a
// surface tilted by a random share of the cell's roughness angle.
#pragma once

#include "sim/checked_math.h"
#include "sim/motion_constants.h"
#include "sim/rock_body.h"

#include <cmath>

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

// The rebound of one impact: the impact angle, the caught test, the normal and tangential
// rebound speeds and the new velocity and spin, each formula in its written bracket
// order; throws RunFailure on a division by zero or a root of a negative value. Inline,
// so that the motion's hot loop keeps its values in registers and drops the fields it
// does not read.
[[gnu::always_inline]] inline ImpactResult rebound(const ImpactInput& in, const RockBody& body,
                                                   const MotionConstants& k)
{
    ImpactResult out;
    out.alpha = std::fabs(std::atan(checkedDiv(in.vy, in.vx, "impact: vx 0")));
    out.beta = out.alpha - (in.theta - in.phi);
    if (out.beta > 1.57) {
        out.caught = true;
        out.vx = -1;
        out.vy = in.vy;
        out.angularVelocity = in.angularVelocity;
        return out;
    }
    const double r = body.radius;
    const double m = body.mass;
    const double inertia = body.momentOfInertia;
    const double rn = in.normalCoefficient;
    const double rt = in.tangentialCoefficient;
    const double w = in.angularVelocity;

    const double v = std::sqrt(in.vy * in.vy + in.vx * in.vx);
    out.impactSpeed = v;
    const double vn = std::sin(out.beta) * v;
    const double qn = vn / k.normalVelocityScale;
    out.vn2 = (rn * vn) / (qn * qn + 1);
    const double vt = std::cos(out.beta) * v;
    const double e = w * w * inertia + vt * vt * m;
    const double qf = checkedDiv(vn, rn * k.frictionVelocityScale, "impact: normal coefficient 0");
    const double qc = (vt - r * w) / k.contactVelocityScale;
    out.f = rt / (qf * qf + 1) + (1 - rt) / (qc * qc + 1.2);
    out.vt2 =
        checkedSqrt(checkedDiv(out.f * (e * (r * r)), inertia + r * r * m, "impact: inertia 0"),
                    "impact: tangential radicand below 0");
    // The rock leaves rolling: its surface speed equals its tangential speed.
    out.angularVelocity = checkedDiv(out.vt2, r, "impact: radius 0");
    const double v2 = std::sqrt(out.vn2 * out.vn2 + out.vt2 * out.vt2);
    out.gamma = std::atan(checkedDiv(out.vn2, out.vt2, "impact: tangential rebound 0")) + in.phi;
    out.vx = std::cos(out.gamma - in.theta) * v2;
    out.vy = std::sin(out.gamma - in.theta) * v2;
    for (double value : {out.vx, out.vy, out.angularVelocity, v})
        checkedFinite(value, "impact: value not finite");
    return out;
}

} // namespace vexa::sim
