// Collects the data of a run into RunResults while the rocks move: analysis point
// samples, cell-end samples, stopped rocks and the along-slope envelope.
#pragma once

#include "model/run_results.h"
#include "sim/checked_math.h"
#include "sim/motion_constants.h"

#include <array>
#include <cmath>

namespace vexa::sim {

// The launch values of the current flight, as the samples need them.
struct FlightState {
    double x0 = 0;
    double y0 = 0;
    double vx = 0;
    double vy = 0;
    double angularVelocity = 0;
};

class Recorder {
public:
    // `results` must already hold the per-run tables sized for the run.
    Recorder(RunResults& results, const MotionConstants& constants, double mass,
             double momentOfInertia);

    // Clears the rock's analysis point flags; rock numbers start at 1.
    void startRock(int rock);

    // Update the envelope: bin from the slope bin scale, capped at 62.
    void updateEnvelope(double x, double height, double speed)
    {
        const double b = std::floor(binScale_ * x);
        if (!(b >= 0))
            fail("slope bin below 0");
        const size_t bin = b > 62 ? 62 : static_cast<size_t>(b);
        if (height > maxBounce_[bin])
            maxBounce_[bin] = height;
        if (speed > maxVelocity_[bin])
            maxVelocity_[bin] = speed;
    }

    // Every evaluation: tries each defined, not yet recorded point with x > X.
    void tryAnalysisPoints(double x, const FlightState& f)
    {
        if (x > nextPointX_)
            tryPoints(x, f);
    }

    void recordCellEnd(int cell, double speed, double height);
    void recordStopped(double x);

private:
    void tryPoints(double x, const FlightState& f);
    bool recordPoint(int k, const FlightState& f);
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
};

} // namespace vexa::sim
