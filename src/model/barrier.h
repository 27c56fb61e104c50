// Barriers on the slope, as a design file places them: fences and nets that hold rocks
// up to an energy, rigid walls, and sampling lines that only record; and what each saw
// during a run.
#pragma once

#include <limits>
#include <string>
#include <vector>

namespace vexa {

struct Barrier
{
    enum class Kind { Fence, Wall, Line };
    Kind kind = Kind::Line;
    std::string name;
    double x = 0; // where it stands on the ground
    // Measured along the barrier from the ground; a sampling line has no top.
    double height = std::numeric_limits<double>::infinity();
    double inclination = 0; // degrees from the vertical, positive leaning downslope
    double capacity = 0;    // a fence's energy, in the file's energy units
    double normalCoefficient = 0; // a wall's rebound
    double tangentialCoefficient = 0;
};

const char* barrierKindName(Barrier::Kind kind); // "fence", "wall", "line"

// One rock meeting a barrier below its top (for a line: crossing it).
struct BarrierImpact
{
    int rock = 0;
    double height = 0;   // along the barrier above the ground
    double velocity = 0;
    double energy = 0;   // translation and rotation, as at an analysis point
};

enum class BarrierOutcome { Stopped, PassedThrough, Overtopped, Rebounded, Crossed };

struct BarrierTally
{
    int reached = 0; // met it below its top, or went over it
    int stopped = 0;
    int passedThrough = 0;
    int overtopped = 0;
    int rebounded = 0;
    int aboveCapacity = 0; // impacts whose energy exceeded a fence's capacity
    std::vector<BarrierImpact> impacts; // in rock order
    // The height above the ground of every rock that reached it, over its top or not:
    // what the barrier's height is judged by.
    std::vector<double> arrivalHeights;
};

} // namespace vexa
