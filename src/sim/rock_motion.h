// One rock down the profile: flights followed in fixed time steps, impacts with a
// random surface tilt, and the stop test.
#pragma once

#include "sim/barrier_field.h"
#include "model/run_settings.h"
#include "sim/motion_constants.h"
#include "sim/path_buffer.h"
#include "sim/random_source.h"
#include "sim/recorder.h"
#include "sim/rock_body.h"
#include "sim/run_observer.h"

#include <cstdint>
#include <vector>

namespace vexa::sim {

class ImpactScatter;

// A cell as the motion reads it; beginY keeps its single-precision value.
struct CellLine
{
    double surfaceRoughness = 0;
    double tangentialCoefficient = 0;
    double normalCoefficient = 0;
    double beginX = 0;
    double beginY = 0;
    double endX = 0;
    double endY = 0;
    double roughnessAngle = 0; // arctan(roughness / radius), set by the run
};

// What the motion needs from the run; the motion state that belongs to the run (the
// cell, the impact speed, the refine flag) lives here and survives from rock to rock.
struct MotionSetup
{
    MotionConstants constants{};
    double stopSpeed = kDefaultStopSpeed; // an impact below it ends the rock
    RockBody body;
    std::vector<CellLine> cells; // 0..n+1; 0 and n+1 empty (beginY 0)
    int lastCell = 0;            // n
    // Drawing window: beginX of the starting cell to endX of the ending cell.
    double windowBegin = 0;
    double windowEnd = 0;
};

class RockMotion
{
  public:
    // `setup` must not change while the motion lives.
    // barriers: null for a run without any, whose motion is then exactly as without them.
    RockMotion(const MotionSetup& setup, Recorder& recorder, RandomSource& random,
               RunObserver& observer, bool drawsPath, BarrierField* barriers = nullptr,
               ImpactScatter* scatter = nullptr);

    // Runs rock `rock` from (x0, y0) with (vx, vy) until it stops or leaves the slope.
    void simulate(int rock, double x0, double y0, double vx, double vy);

    // Resets the run-level state (before a run).
    void resetRunState();

    std::uint64_t evaluations() const { return evaluations_; }
    std::uint64_t impacts() const { return impacts_; }

    // Run-level state, for tests.
    int cell() const { return cell_; }
    bool refineFlag() const { return refineFlag_; }
    double impactSpeed() const { return impactSpeed_; }

  private:
    enum class Next { Coarse, Fine, Impact, EndOfCell, StopTest, Done };

    template <bool kKeepsRecord, bool kDrawsPath>
    void follow(double x0, double y0, double vx, double vy);
    void setCell(int c);
    struct AfterCellEnd
    {
        Next next;
        double t;
    };
    AfterCellEnd endOfCell(double t);

    const MotionSetup& setup_;
    // Each cell's gradient (beginY - endY) / (endX - beginX) and its arctangent, worked
    // out once for the run rather than at every change of cell.
    struct CellSlope
    {
        double gradient = 0;
        double angle = 0;
    };
    std::vector<CellSlope> slopes_;
    Recorder& recorder_;
    RandomSource& random_;
    PathBuffer path_; // the observer's path points, handed over at the rock's end
    bool drawsPath_;
    BarrierField* barriers_;
    ImpactScatter* scatter_; // null unless a design's materials scatter
    Lcg24Random* lcg_; // the usual generator, drawn from without the virtual call

    // Run-level state.
    int cell_ = 0;
    double impactSpeed_ = 0;
    bool refineFlag_ = false;

    // Rock state.
    FlightState f_;
    const CellLine* line_ = nullptr;
    double gradient_ = 0;
    double theta_ = 0;
    std::uint64_t evaluations_ = 0;
    std::uint64_t impacts_ = 0;
};

} // namespace vexa::sim
