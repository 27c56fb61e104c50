// The settings of one run as gathered from the two setup screens, and the rock
// shapes with the shape code that captions and pages test.
#pragma once

#include "model/barrier.h"
#include "model/run_tallies.h"
#include "model/variability.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// The three shape texts, exactly as the shape box offers them.
inline constexpr std::string_view kShapeDiscoidal = "Discoidal";
inline constexpr std::string_view kShapeCylindrical = "Cylindrical";
inline constexpr std::string_view kShapeSpherical = "Spherical";

// The run's shape code; 0 when the shape text matched none of the three.
enum ShapeCode : int {
    ShapeNone = 0,
    ShapeDiscoidal = 1,
    ShapeCylindrical = 2,
    ShapeSpherical = 3,
};

// Tests the text against "Discoidal", "Cylindrical" and "Spherical" in that order,
// case counting.
ShapeCode shapeCodeOf(std::string_view shapeText);

// The program's stop rule: an impact below 3 velocity units ends the rock.
inline constexpr double kDefaultStopSpeed = 3;

// The numbers are those NumericValue gives for the screens' fields.
struct RunSettings
{
    int numberOfRocks = 0;     // txtNumberOfRocks, 1..32767
    double startXVelocity = 0; // txtStartX
    double startYVelocity = 0; // txtStartY, positive upward
    double rockDensity = 0;    // txtRockDensity: U.S. unit weight, metric mass density
    std::string shape;         // cboShape, stored by the rock screen's Continue
    int shapeCode = ShapeNone; // set by the run from the shape text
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
