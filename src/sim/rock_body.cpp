// Radius, mass and moment of inertia of each shape, in the bracket order of the
// formulas: results must agree to the last bit on every machine.
#include "sim/rock_body.h"

#include <cmath>

namespace vexa::sim {

RockBody computeRockBody(RockShape shape, double diameter, double length, double thickness,
                         double rockDensity, UnitSystem units)
{
    const double pi = 4.0 * std::atan(1.0);
    const bool metric = units == UnitSystem::Metric;
    RockBody body;
    switch (shape) {
    case RockShape::Discoidal: {
        const double r = diameter / 2;
        body.radius = r;
        body.mass = metric ? pi * (thickness * (r * r * rockDensity))
                           : (pi * (thickness * (r * r * rockDensity))) / 32.2;
        body.momentOfInertia = (r * r * body.mass) / 2;
        break;
    }
    case RockShape::Cylindrical: {
        const double r = diameter / 2;
        body.crossSectionRadius = r;
        body.mass = metric ? pi * (length * (r * r * rockDensity))
                           : (length * (r * r * (pi * rockDensity))) / 32.2;
        body.momentOfInertia = (r * r * body.mass) / 4 + (length * length * body.mass) / 12;
        // The cylinder tumbles end over end.
        body.radius = length / 2;
        break;
    }
    case RockShape::Spherical: {
        const double r = diameter / 2;
        body.radius = r;
        // The U.S. sphere uses 4/3 in single precision.
        body.mass = metric ? (4 * (pi * (std::pow(r, 3.0) * rockDensity))) / 3
                           : (std::pow(r, 3.0) * (pi * (1.3333333730697632 * rockDensity))) / 32.2;
        body.momentOfInertia = (r * r * body.mass) / 2.5;
        break;
    }
    case RockShape::None:
        break;
    }
    body.displayMass = displayMassOf(body.mass, units);
    return body;
}

double displayMassOf(double mass, UnitSystem units)
{
    return units == UnitSystem::Metric ? std::floor(mass + 0.5) : std::floor(32.2 * mass + 0.5);
}

} // namespace vexa::sim
