// The rock's body, shared by all rocks of a run: rolling radius, mass, moment of
// inertia and the rounded mass that the view and the pages show.
#pragma once

#include "model/run_settings.h"
#include "model/unit_system.h"

namespace vexa::sim {

struct RockBody
{
    double radius = 0;             // rolling and spin radius; a cylinder's is length / 2
    double crossSectionRadius = 0; // cylinder only
    double mass = 0;               // slugs (U.S.) or kg
    double momentOfInertia = 0;    // slug ft^2 or kg m^2
    double displayMass = 0;        // whole kg, or whole lb in U.S. units
};

// The shape code picks the formula; RockShape::None leaves the body unset (all 0).
RockBody computeRockBody(RockShape shape, double diameter, double length, double thickness,
                         double rockDensity, UnitSystem units);

// floor(mass + 0.5) in kg; floor(32.2 * mass + 0.5) in lb for U.S. units.
double displayMassOf(double mass, UnitSystem units);

} // namespace vexa::sim
