// The recording steps, each sample taken exactly as written so that the sums agree
// to the last bit.
#include "sim/recorder.h"

#include <algorithm>
#include <limits>

namespace vexa::sim {

Recorder::Recorder(RunResults& results, const MotionConstants& constants, double mass,
                   double momentOfInertia)
    : results_(results), constants_(constants), mass_(mass), momentOfInertia_(momentOfInertia),
      binScale_(results.slopeBinScale), maxBounce_(results.slopeMaxBounce),
      maxVelocity_(results.slopeMaxVelocity)
{
}

void Recorder::setBody(double mass, double momentOfInertia)
{
    mass_ = mass;
    momentOfInertia_ = momentOfInertia;
}

void Recorder::startRock(int rock, double releaseX, double releaseY)
{
    rock_ = rock;
    recorded_.fill(false);
    updateNextPointX();
    if (keepsRecords_) {
        record_ = RockRecord{};
        record_.rock = rock;
        record_.releaseX = releaseX;
        record_.releaseY = releaseY;
        record_.maxBounce = -std::numeric_limits<double>::infinity();
        record_.maxEnergy = 0;
    }
}

void Recorder::noteFlights(bool impacted, double firstImpactX, double maxBounce, double maxEnergy)
{
    record_.impacted = impacted;
    record_.firstImpactX = firstImpactX;
    record_.maxBounce = std::max(record_.maxBounce, maxBounce);
    record_.maxEnergy = std::max(record_.maxEnergy, maxEnergy);
}

void Recorder::updateNextPointX()
{
    nextPointX_ = std::numeric_limits<double>::infinity();
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (results_.analysisPointDefined[k] && !recorded_[k] &&
            results_.analysisPointX[k] < nextPointX_)
            nextPointX_ = results_.analysisPointX[k];
    }
}

void Recorder::tryPoints(double x, FlightState f)
{
    bool any = false;
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (results_.analysisPointDefined[k] && !recorded_[k] && x > results_.analysisPointX[k])
            any = recordPoint(k, f) || any;
    }
    if (any)
        updateNextPointX();
}

bool Recorder::recordPoint(int k, const FlightState& f)
{
    AnalysisPointTally& p = results_.tally[k];
    const double X = results_.analysisPointX[k];
    const double g = constants_.gravity;
    // The sample is taken at the crossing itself, not at the evaluation that found it.
    const double ta = checkedDiv(X - f.x0, f.vx, "analysis point: horizontal velocity 0");
    const double vya = f.vy - ta * g;
    const double v = std::sqrt(vya * vya + f.vx * f.vx);
    const double ya = f.y0 + ta * f.vy - ta * ta * constants_.halfGravity;
    // This flight meets the ground before the point.
    if (ya < p.groundY - 0.1)
        return false;
    const double h = ya - p.groundY;
    const double w = f.angularVelocity;
    const double e = mass_ * (v * v * 0.5) + w * w * (momentOfInertia_ * 0.5);
    checkedFinite(e, "analysis point: energy not finite");
    recorded_[k] = true;
    if (keepsRecords_) {
        record_.point[static_cast<size_t>(k)] = {true, v, h, e};
        record_.maxBounce = std::max(record_.maxBounce, h);
        record_.maxEnergy = std::max(record_.maxEnergy, e);
    }
    if (log_)
        log_->points.push_back({k, h, v, e});
    else
        addPointSample(rock_, {k, h, v, e});
    return true;
}

void Recorder::addPointSample(int rock, const RockLog::PointSample& sample)
{
    AnalysisPointTally& p = results_.tally[sample.point];
    const double v = sample.velocity;
    const double e = sample.energy;
    double h = sample.bounce;
    if (h > p.maxBounce)
        p.maxBounce = h;
    if (v > p.maxVelocity)
        p.maxVelocity = v;
    if (v < p.minVelocity)
        p.minVelocity = v;
    p.sumVelocity += v;
    p.sumVelocitySquared += v * v;
    p.sumBounce += h;
    if (p.count >= kMaxDesignRocks)
        fail("analysis point: count beyond the rocks");
    p.count += 1;
    if (h < 0.001)
        h = 0.001;
    const double lg = std::log10(h);
    p.sumLogBounce += lg;
    p.sumLogBounceSquared += lg * lg;
    p.sumEnergySquared += e * e;
    p.sumEnergy += e;
    if (e > p.maxEnergy)
        p.maxEnergy = e;
    // A sum or square beyond the double range is an overflow: the run fails.
    for (double value : {p.sumVelocity, p.sumVelocitySquared, p.sumBounce, p.sumLogBounceSquared,
                         p.sumEnergy, p.sumEnergySquared})
        checkedFinite(value, "analysis point: sum not finite");
    // A design of more rocks than the pages count keeps no per-rock entries.
    if (results_.numberOfRocks <= kMaxRocks) {
        const size_t i = static_cast<size_t>(rock - 1);
        if (i >= p.rockBounce.size() || i >= p.rockVelocity.size())
            fail("analysis point: rock index outside the table");
        p.rockBounce[i] = std::floor(h + 0.5);
        p.rockVelocity[i] = std::floor(v + 0.5);
    }
    PointSamples& own = results_.samples.point[static_cast<size_t>(sample.point)];
    own.velocity.push_back(v);
    own.bounce.push_back(sample.bounce);
    own.energy.push_back(e);
}

void Recorder::addRock(const RockLog& log)
{
    for (const RockLog::PointSample& sample : log.points)
        addPointSample(log.rock, sample);
    for (const RockLog::CellEndSample& sample : log.cellEnds)
        recordCellEnd(sample.cell, sample.speed, sample.height);
    if (log.stoppedX)
        recordStopped(*log.stoppedX);
}

void Recorder::recordCellEnd(int cell, double speed, double height)
{
    if (log_) {
        log_->cellEnds.push_back({cell, speed, height});
        return;
    }
    if (cell < 0 || static_cast<size_t>(cell) >= results_.cellEnd.size())
        fail("cell end: index outside the table");
    CellEndTally& c = results_.cellEnd[static_cast<size_t>(cell)];
    c.sumVelocity += speed;
    c.sumVelocitySquared += speed * speed;
    if (c.count >= kMaxDesignRocks)
        fail("cell end: count beyond the rocks");
    c.count = c.count + 1;
    c.sumBounce += height;
    if (speed > c.maxVelocity)
        c.maxVelocity = speed;
    if (height > c.maxBounce)
        c.maxBounce = height;
    for (double value : {c.sumVelocity, c.sumVelocitySquared, c.sumBounce})
        checkedFinite(value, "cell end: sum not finite");
}

void Recorder::recordStopped(double x)
{
    if (keepsRecords_) {
        record_.stopped = true;
        record_.stopX = x;
    }
    if (log_) {
        log_->stoppedX = x;
        return;
    }
    const double k = std::floor(x / 10);
    if (!(k >= 0) || k >= static_cast<double>(results_.stoppedCount.size()))
        fail("stopped rock: interval outside the table");
    results_.stoppedCount[static_cast<size_t>(k)] += 1;
    results_.samples.stopX.push_back(x);
}

} // namespace vexa::sim
