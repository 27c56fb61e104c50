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

inline void RockMotion::countEvaluation()
{
    // Real rocks need a few thousand; a pathological input must not hang the program.
    if (++rockEvaluations_ > kMaxEvaluationsPerRock)
        fail("rock needs more than 10 million evaluations");
}

void RockMotion::simulate(int rock, double x0, double y0, double vx, double vy)
{
    (void)rock;
    rockEvaluations_ = 0;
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

    const double g = setup_.constants.gravity;
    const double hg = setup_.constants.halfGravity;
    double t = 0;
    t = t + 0.1;
    double x = 0;
    double y = 0;
    Next next = Next::Coarse;
    for (;;) {
        switch (next) {
        case Next::Coarse: {
            countEvaluation();
            y = f_.y0 + t * f_.vy - t * t * hg;
            x = f_.x0 + t * f_.vx;
            const double s = surfaceY(x);
            const double dv = f_.vy - t * g;
            recorder_.updateEnvelope(x, y - s, std::sqrt(dv * dv + f_.vx * f_.vx));
            recorder_.tryAnalysisPoints(x, f_);
            if (x > line_->endX) {
                next = Next::EndOfCell;
                break;
            }
            if (drawsPath_ && setup_.windowBegin <= x && x <= setup_.windowEnd)
                observer_.pathPoint(x, std::max(y, s));
            if (y > s) {
                t = t + 0.1;
                break;
            }
            t = t - 0.1;
            t = t + 0.01;
            next = Next::Fine;
            break;
        }
        case Next::Fine: {
            countEvaluation();
            y = f_.y0 + t * f_.vy - t * t * hg;
            x = f_.x0 + t * f_.vx;
            recorder_.tryAnalysisPoints(x, f_);
            if (x > line_->endX) {
                next = Next::EndOfCell;
                break;
            }
            if (y > surfaceY(x)) {
                t = t + 0.01;
                break;
            }
            next = Next::Impact;
            break;
        }
        case Next::EndOfCell:
            next = endOfCell(t);
            break;
        case Next::Impact:
            impact(t, x);
            next = Next::StopTest;
            break;
        case Next::StopTest:
            if (stopTest()) {
                evaluations_ += rockEvaluations_;
                return;
            }
            t = 0;
            t = t + 0.1;
            next = Next::Coarse;
            break;
        case Next::Done:
            evaluations_ += rockEvaluations_;
            return;
        }
    }
}

RockMotion::Next RockMotion::endOfCell(double& t)
{
    const CellLine& c = *line_;
    const double tc = checkedDiv(c.endX - f_.x0, f_.vx, "end of cell: horizontal velocity 0");
    const double yc = f_.y0 + tc * f_.vy - tc * tc * setup_.constants.halfGravity;
    if (refineFlag_ && yc < c.endY - 0.1) {
        t = t - 0.009;
        return Next::Fine;
    }
    if (yc < c.endY - 0.1) {
        refineFlag_ = true;
        t = t - 0.1;
        t = t + 0.01;
        return Next::Fine;
    }
    const double dv = f_.vy - tc * setup_.constants.gravity;
    recorder_.recordCellEnd(cell_, std::sqrt(dv * dv + f_.vx * f_.vx), yc - c.endY);
    // A wall: the next cell starts higher than this one ends and the rock arrives
    // below its start. The spare entry after the last cell has beginY 0.
    const double nextBeginY = setup_.cells[static_cast<size_t>(cell_ + 1)].beginY;
    if (yc < nextBeginY && c.endY < nextBeginY) {
        impactSpeed_ = 0;
        f_.x0 = c.endX;
        return Next::StopTest;
    }
    if (cell_ == setup_.lastCell)
        return Next::Done;
    cell_ = cell_ + 1;
    refineFlag_ = true;
    setCell(cell_);
    return Next::Coarse;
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
