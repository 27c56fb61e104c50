// The settings of one run as gathered from the two setup screens.
#pragma once

#include "model/barrier.h"
#include "model/run_tallies.h"
#include "model/variability.h"
#include "model/rock_shape.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// The program's stop rule: an impact below 3 velocity units ends the rock.
inline constexpr double kDefaultStopSpeed = 3;

// The numbers are those numericValue gives for the screens' fields.
struct RunSettings
{
    int numberOfRocks = 0;     // txtNumberOfRocks, 1..32767
    double startXVelocity = 0; // txtStartX
    double startYVelocity = 0; // txtStartY, positive upward
    double rockDensity = 0;    // txtRockDensity: U.S. unit weight, metric mass density
    std::string shape;         // cboShape, stored by the rock screen's Continue
    RockShape rockShape = RockShape::None; // set by the run from the shape text
    double diameter = 0;       // txtDiameter
    double length = 0;         // txtLength (Cylindrical)
    double thickness = 0;      // txtThickness (Discoidal)
    // The run takes the whole part (floor) of these; they limit only what is drawn.
    double startingCellNumber = 1; // txtStartingCellNumber
    double endingCellNumber = 1;   // txtEndingCellNumber
    // From a design file; none in a run of an input data file alone.
    std::vector<Barrier> barriers;
    // A rock stops at an impact slower than this, in the file's velocity unit (ft/sec
    // or m/sec): the same number means different speeds in the two unit systems.
    double stopSpeed = kDefaultStopSpeed;
    // From a design file: what varies from rock to rock and impact to impact (drawn from
    // the 64-bit generator's streams only), and the most rocks such a run may release.
    Variability variability;
    int maxRocks = kMaxRocks;
};

} // namespace vexa
