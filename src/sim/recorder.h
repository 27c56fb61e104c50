// Collects the data of a run into RunResults while the rocks move: analysis point
// samples, cell-end samples, stopped rocks and the along-slope envelope.
#pragma once

#include "model/rock_record.h"
#include "model/run_results.h"
#include "sim/checked_math.h"
#include "sim/motion_constants.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace vexa::sim {

// The launch values of the current flight, as the samples need them.
struct FlightState
{
    double x0 = 0;
    double y0 = 0;
    double vx = 0;
    double vy = 0;
    double angularVelocity = 0;
};

// One rock's samples, kept while the rock runs on a worker thread and added to the run's
// tallies and own values in rock order afterwards, so that every sum adds the same values
// in the same order, and every list holds them in the same order, whatever the number of
// threads.
struct RockLog
{
    struct PointSample
    {
        int point;
        double bounce;
        double velocity;
        double energy;
    };
    struct CellEndSample
    {
        int cell;
        double speed;
        double height;
    };
    int rock = 0;
    std::vector<PointSample> points;
    std::vector<CellEndSample> cellEnds; // in the order the rock reached them
    std::optional<double> stoppedX;

    void clear(int forRock)
    {
        rock = forRock;
        points.clear();
        cellEnds.clear();
        stoppedX.reset();
    }
};

class Recorder
{
  public:
    // `results` must already hold the per-run tables sized for the run.
    Recorder(RunResults& results, const MotionConstants& constants, double mass,
             double momentOfInertia);

    // The rock's mass and moment of inertia, for a design whose rocks differ.
    void setBody(double mass, double momentOfInertia);

    // Clears the rock's analysis point flags; rock numbers start at 1.
    void startRock(int rock, double releaseX = 0, double releaseY = 0);

    // Keep each rock's own record (rockRecord) besides the run's tallies.
    void keepRockRecords(bool keep) { keepsRecords_ = keep; }
    bool keepsRockRecords() const { return keepsRecords_; }
    // What the motion saw of the rock's flights, when records are kept.
    void noteFlights(bool impacted, double firstImpactX, double maxBounce, double maxEnergy);
    // The current rock's record; complete once the rock has stopped or left the slope.
    const RockRecord& rockRecord() const { return record_; }

    // Update the envelope at a coarse evaluation. The speed comes squared: its root
    // is taken only when it could beat the bin's maximum.
    void updateEnvelope(double x, double height, double speedSquared)
    {
        envelope().update(x, height, speedSquared);
    }

    // The envelope tables by value, so that the hot loop keeps them in registers.
    struct Envelope
    {
        double binScale;
        double* maxBounce;
        double* maxVelocity;

        void update(double x, double height, double speedSquared) const
        {
            // floor(scale * x), values above 62 taken as 62: for a product of at least
            // 0 the truncation is the floor, and below 0 there is no bin.
            const double b = binScale * x;
            if (!(b >= 0))
                fail("slope bin below 0");
            // Below 62 the value fits an int, whose conversion is a single instruction.
            const size_t bin = b >= 62 ? 62 : static_cast<size_t>(static_cast<int>(b));
            // "Store it when greater", written without a branch: which one wins is data.
            double& mb = maxBounce[bin];
            mb = height > mb ? height : mb;
            // The root is monotonic and correctly rounded, so a square below mv * mv
            // (less a margin for the rounding of that product) cannot give a speed
            // above mv.
            double& mv = maxVelocity[bin];
            if (!(speedSquared <= mv * mv * (1 - 0x1p-50))) {
                const double speed = std::sqrt(speedSquared);
                mv = speed > mv ? speed : mv;
            }
        }
    };
    Envelope envelope() const { return {binScale_, maxBounce_.data(), maxVelocity_.data()}; }

    // Every evaluation: tries each defined, not yet recorded point with x > X.
    void tryAnalysisPoints(double x, const FlightState& f)
    {
        if (x > nextPointX_)
            tryPoints(x, f);
    }
    // The same from the flight's values, so that the hot loop keeps them in registers.
    void tryAnalysisPoints(double x, double x0, double y0, double vx, double vy,
                           double angularVelocity)
    {
        if (x > nextPointX_)
            tryPoints(x, FlightState{x0, y0, vx, vy, angularVelocity});
    }

    // The smallest X among the points still to record this rock (infinity when none):
    // below it no evaluation needs to try a point.
    double nextPointX() const { return nextPointX_; }

    void recordCellEnd(int cell, double speed, double height);
    void recordStopped(double x);
    // The barrier (from 1) that holds the rock or throws it back, for its record.
    void noteHeldByBarrier(int barrier)
    {
        if (keepsRecords_)
            record_.heldByBarrier = barrier;
    }

    // With a log, the samples of the rock go into it instead of the tallies and own values
    // (null: into those, as they are taken); the rock's record is kept either way.
    void logTo(RockLog* log) { log_ = log; }
    // Adds a logged rock's samples to the tallies.
    void addRock(const RockLog& log);

  private:
    void tryPoints(double x, FlightState f);
    bool recordPoint(int k, const FlightState& f);
    void addPointSample(int rock, const RockLog::PointSample& sample);
    void updateNextPointX();

    RunResults& results_;
    MotionConstants constants_;
    double mass_;
    double momentOfInertia_;
    double binScale_;
    std::array<double, kSlopeBinCount>& maxBounce_;
    std::array<double, kSlopeBinCount>& maxVelocity_;
    int rock_ = 0;
    std::array<bool, kAnalysisPointCount + 1> recorded_{};
    // The smallest X among the points still to record (infinity when none): one
    // comparison per evaluation.
    double nextPointX_ = 0;
    RockLog* log_ = nullptr;
    bool keepsRecords_ = false;
    RockRecord record_;
};

} // namespace vexa::sim
