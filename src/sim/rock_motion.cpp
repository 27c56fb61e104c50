// Coarse evaluations every 0.1 s, fine ones every 0.01 s to locate an impact, the
// end-of-cell handling and the impact response, each step in the written order.
#include "sim/rock_motion.h"

#include "sim/impact.h"

#include <algorithm>
#include <cmath>

namespace vexa::sim {

RockMotion::RockMotion(const MotionSetup& setup, Recorder& recorder, RandomSource& random,
                       RunObserver& observer, bool drawsPath)
    : setup_(setup), recorder_(recorder), random_(random), observer_(observer),
      drawsPath_(drawsPath)
{
}

void RockMotion::resetRunState()
{
    cell_ = 0;
    impactSpeed_ = 0;
    refineFlag_ = false;
}

void RockMotion::setCell(int c)
{
    if (c < 0 || c > setup_.lastCell + 1)
        fail("cell index outside the table");
    line_ = &setup_.cells[static_cast<size_t>(c)];
    gradient_ = checkedDiv(line_->beginY - line_->endY, line_->endX - line_->beginX,
                           "cell gradient: endX equals beginX");
    theta_ = std::atan(gradient_);
}

void RockMotion::simulate(int rock, double x0, double y0, double vx, double vy)
{
    (void)rock;
    f_.x0 = checkedFinite(x0, "start X not finite");
    f_.y0 = checkedFinite(y0, "start Y not finite");
    f_.vx = checkedFinite(vx, "start X velocity not finite");
    f_.vy = checkedFinite(vy, "start Y velocity not finite");
    f_.angularVelocity = checkedDiv(vx, setup_.body.radius, "angular velocity: radius 0");

    // The highest cell holding the start; none keeps the previous rock's cell.
    for (int i = 1; i <= setup_.lastCell; ++i) {
        const CellLine& c = setup_.cells[static_cast<size_t>(i)];
        if (c.beginX <= f_.x0 && f_.x0 < c.endX)
            cell_ = i;
    }
    setCell(cell_);

    // The hot loop works on local copies, so that the stores into the envelope cannot
    // force them back to memory; they are reloaded after the rare steps that change
    // them. The labels are the steps of the motion: flight, coarse, fine, end of
    // cell, impact, stop test.
    const double g = setup_.constants.gravity;
    const double hg = setup_.constants.halfGravity;
    const bool draws = drawsPath_;
    const double windowBegin = setup_.windowBegin;
    const double windowEnd = setup_.windowEnd;
    double lx0 = 0, ly0 = 0, lvx = 0, lvy = 0;
    double beginX = 0, beginY = 0, endX = 0, gradient = 0;
    double nextPointX = recorder_.nextPointX();
    const Recorder::Envelope envelope = recorder_.envelope();
    const auto load = [&] {
        lx0 = f_.x0;
        ly0 = f_.y0;
        lvx = f_.vx;
        lvy = f_.vy;
        beginX = line_->beginX;
        beginY = line_->beginY;
        endX = line_->endX;
        gradient = gradient_;
    };
    const auto tryPoints = [&](double x) {
        if (x > nextPointX) {
            recorder_.tryAnalysisPoints(x, lx0, ly0, lvx, lvy, f_.angularVelocity);
            nextPointX = recorder_.nextPointX();
        }
    };
    std::uint64_t count = 0;
    const auto counted = [&] {
        // Real rocks need a few thousand; a pathological input must not hang the program.
        if (++count > kMaxEvaluationsPerRock)
            fail("rock needs more than 10 million evaluations");
    };
    const auto finish = [&] { evaluations_ += count; };

    double t = 0;
    double x = 0;
    double y = 0;
    load();
flight:
    t = 0;
    t = t + 0.1;
coarse:
    for (;;) {
        counted();
        y = ly0 + t * lvy - t * t * hg;
        x = lx0 + t * lvx;
        const double s = beginY - gradient * (x - beginX);
        const double dv = lvy - t * g;
        envelope.update(x, y - s, dv * dv + lvx * lvx);
        tryPoints(x);
        if (x > endX)
            goto endOfCellStep;
        if (draws && windowBegin <= x && x <= windowEnd)
            observer_.pathPoint(x, std::max(y, s));
        if (!(y > s))
            break;
        t = t + 0.1;
    }
    t = t - 0.1;
    t = t + 0.01;
fine:
    for (;;) {
        counted();
        y = ly0 + t * lvy - t * t * hg;
        x = lx0 + t * lvx;
        tryPoints(x);
        if (x > endX)
            goto endOfCellStep;
        if (!(y > beginY - gradient * (x - beginX)))
            break;
        t = t + 0.01;
    }
    impact(t, x);
    load();
    goto stopTestStep;
endOfCellStep : {
    const AfterCellEnd after = endOfCell(t);
    t = after.t;
    switch (after.next) {
    case Next::Fine:
        load();
        goto fine;
    case Next::Coarse:
        load();
        goto coarse;
    case Next::StopTest:
        goto stopTestStep;
    default:
        finish();
        return;
    }
}
stopTestStep:
    if (stopTest()) {
        finish();
        return;
    }
    goto flight;
}

RockMotion::AfterCellEnd RockMotion::endOfCell(double t)
{
    const CellLine& c = *line_;
    const double tc = checkedDiv(c.endX - f_.x0, f_.vx, "end of cell: horizontal velocity 0");
    const double yc = f_.y0 + tc * f_.vy - tc * tc * setup_.constants.halfGravity;
    if (refineFlag_ && yc < c.endY - 0.1) {
        t = t - 0.009;
        return {Next::Fine, t};
    }
    if (yc < c.endY - 0.1) {
        refineFlag_ = true;
        t = t - 0.1;
        t = t + 0.01;
        return {Next::Fine, t};
    }
    const double dv = f_.vy - tc * setup_.constants.gravity;
    recorder_.recordCellEnd(cell_, std::sqrt(dv * dv + f_.vx * f_.vx), yc - c.endY);
    // A wall: the next cell starts higher than this one ends and the rock arrives
    // below its start. The spare entry after the last cell has beginY 0.
    const double nextBeginY = setup_.cells[static_cast<size_t>(cell_ + 1)].beginY;
    if (yc < nextBeginY && c.endY < nextBeginY) {
        impactSpeed_ = 0;
        f_.x0 = c.endX;
        return {Next::StopTest, t};
    }
    if (cell_ == setup_.lastCell)
        return {Next::Done, t};
    cell_ = cell_ + 1;
    refineFlag_ = true;
    setCell(cell_);
    return {Next::Coarse, t};
}

void RockMotion::impact(double t, double x)
{
    ++impacts_;
    t = t - 0.005;
    f_.x0 = f_.x0 + t * f_.vx;
    // Put on the surface at the X of the evaluation that found the impact.
    f_.y0 = surfaceY(x);
    f_.vy = f_.vy - t * setup_.constants.gravity;
    ImpactInput in;
    in.vx = f_.vx;
    in.vy = f_.vy;
    in.angularVelocity = f_.angularVelocity;
    in.theta = theta_;
    // The draw comes before the caught test, at every impact.
    checkedDiv(f_.vy, f_.vx, "impact: vx 0");
    const float u = random_.next();
    in.phi = line_->roughnessAngle * static_cast<double>(u);
    in.normalCoefficient = line_->normalCoefficient;
    in.tangentialCoefficient = line_->tangentialCoefficient;
    const ImpactResult out = rebound(in, setup_.body, setup_.constants);
    f_.vx = out.vx;
    f_.vy = out.vy;
    f_.angularVelocity = out.angularVelocity;
    // A caught rock keeps the previous impact speed.
    if (!out.caught)
        impactSpeed_ = out.impactSpeed;
    checkedFinite(f_.x0, "impact: x not finite");
    checkedFinite(f_.y0, "impact: y not finite");
}

bool RockMotion::stopTest()
{
    if (f_.vx < 0 || impactSpeed_ < 3) {
        recorder_.recordStopped(f_.x0);
        return true;
    }
    return false;
}

} // namespace vexa::sim
