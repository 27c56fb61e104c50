// The barriers of a run as the motion meets them: where a flight crosses each one,
// computed from its parabola, and what the barrier does to the rock.
#pragma once

#include "model/barrier.h"
#include "sim/motion_constants.h"
#include "sim/recorder.h"

#include <limits>
#include <vector>

namespace vexa::sim {

// Where one flight, launched at (x0, y0) with (vx, vy), meets a barrier standing on the
// ground at (x, groundY): below its top, over it, or not at all (the ground comes first,
// with the tolerance an analysis point allows).
struct BarrierCrossing
{
    enum class Kind { NotReached, Over, Met };
    Kind kind = Kind::NotReached;
    double t = 0;      // flight time of the crossing
    double x = 0;      // where it is
    double y = 0;
    double height = 0; // along the barrier above the ground (Over: above the top)
    double vx = 0;     // velocity there
    double vy = 0;
};

BarrierCrossing crossBarrier(const Barrier& barrier, double groundY, const FlightState& flight,
                             const MotionConstants& constants);

class BarrierField
{
  public:
    // groundY[i]: the ground at barrier i, as an analysis point's ground is found.
    BarrierField(std::vector<Barrier> barriers, std::vector<double> groundY,
                 std::vector<BarrierTally>& tallies, const MotionConstants& constants,
                 double mass, double momentOfInertia);

    void startRock(int rock);
    // A design's rocks differ: the energy at a barrier is of the rock's own body.
    void setBody(double mass, double momentOfInertia)
    {
        mass_ = mass;
        momentOfInertia_ = momentOfInertia;
    }

    // The smallest X from which a flight may meet a barrier this rock has not met yet
    // (infinity when none): below it no evaluation needs to look.
    double nextX() const { return nextX_; }

    struct Action
    {
        enum class Kind { Continue, Stop, Relaunch, Rebound };
        Kind kind = Kind::Continue;
        FlightState flight; // Stop: x0 is where; Relaunch, Rebound: the new launch
        int barrier = 0;    // which, from 1 in the design's order
    };

    // An evaluation at x of the flight found x > nextX(); barriers up to endX (the
    // current cell's end) are crossed in the order of X until one changes the flight.
    Action cross(double x, double endX, const FlightState& flight);

  private:
    Action meet(size_t i, const BarrierCrossing& c, const FlightState& flight);
    void updateNextX();

    std::vector<Barrier> barriers_; // by the X from which they are met
    std::vector<double> groundY_;
    std::vector<double> fromX_;
    std::vector<size_t> tallyIndex_;
    std::vector<BarrierTally>& tallies_;
    MotionConstants constants_;
    double mass_;
    double momentOfInertia_;
    int rock_ = 0;
    std::vector<bool> done_;
    double nextX_ = std::numeric_limits<double>::infinity();
};

} // namespace vexa::sim
