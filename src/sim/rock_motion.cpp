// Coarse evaluations every 0.1 s, fine ones every 0.01 s to locate an impact, the
// end-of-cell handling and the impact response, each step in the written order.
#include "sim/rock_motion.h"

#include "sim/checked_math.h"
#include "sim/impact.h"
#include "sim/rock_variety.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexa::sim {

RockMotion::RockMotion(const MotionSetup& setup, Recorder& recorder, RandomSource& random,
                       RunObserver& observer, bool drawsPath, BarrierField* barriers,
                       ImpactScatter* scatter)
    : setup_(setup), recorder_(recorder), random_(random), path_(observer),
      drawsPath_(drawsPath), barriers_(barriers), scatter_(scatter), lcg_(dynamic_cast<Lcg24Random*>(&random))
{
    slopes_.resize(setup.cells.size());
    for (size_t i = 0; i < setup.cells.size(); ++i) {
        const CellLine& c = setup.cells[i];
        // A cell without width is refused when a rock enters it. The width is tested as
        // the division does: two infinite X give not 0 but NaN.
        if (c.endX - c.beginX != 0) {
            slopes_[i].gradient = (c.beginY - c.endY) / (c.endX - c.beginX);
            slopes_[i].angle = std::atan(slopes_[i].gradient);
        }
    }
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
    if (line_->endX - line_->beginX == 0)
        fail("cell gradient: endX equals beginX");
    gradient_ = slopes_[static_cast<size_t>(c)].gradient;
    theta_ = slopes_[static_cast<size_t>(c)].angle;
}

void RockMotion::simulate(int rock, double x0, double y0, double vx, double vy)
{
    (void)rock;
    // Copies of one loop, so that a run without rock records or a drawn path pays nothing
    // for them.
    const bool records = recorder_.keepsRockRecords();
    if (!drawsPath_) {
        records ? follow<true, false>(x0, y0, vx, vy) : follow<false, false>(x0, y0, vx, vy);
        return;
    }
    // The observer has the rock's path before the rock ends, the points before a failure
    // included.
    try {
        records ? follow<true, true>(x0, y0, vx, vy) : follow<false, true>(x0, y0, vx, vy);
    } catch (...) {
        path_.flush();
        throw;
    }
    path_.flush();
}

template <bool kKeepsRecord, bool kDrawsPath>
void RockMotion::follow(double x0, double y0, double vx, double vy)
{
    // The flight's values live in locals for the whole rock, and the loops read a copy of
    // them (Flight below); f_ is written only for the end-of-cell handling, which reads
    // and may change it.
    double lx0 = checkedFinite(x0, "start X not finite");
    double ly0 = checkedFinite(y0, "start Y not finite");
    double lvx = checkedFinite(vx, "start X velocity not finite");
    double lvy = checkedFinite(vy, "start Y velocity not finite");
    double w = checkedDiv(vx, setup_.body.radius, "angular velocity: radius 0");

    // The highest cell holding the start; none keeps the previous rock's cell.
    for (int i = 1; i <= setup_.lastCell; ++i) {
        const CellLine& c = setup_.cells[static_cast<size_t>(i)];
        if (c.beginX <= lx0 && lx0 < c.endX)
            cell_ = i;
    }
    setCell(cell_);

    // The labels are the steps of the motion: flight, coarse, fine, end of cell,
    // impact, stop test.
    const MotionConstants& k = setup_.constants;
    const RockBody& body = setup_.body;
    const double g = k.gravity;
    const double hg = k.halfGravity;
    const double windowBegin = setup_.windowBegin;
    const double windowEnd = setup_.windowEnd;
    Lcg24Random* const lcg = lcg_;
    double nextPointX = recorder_.nextPointX();
    // Infinity without barriers, so that the minimum below is the same number.
    double nextBarrierX =
        barriers_ ? barriers_->nextX() : std::numeric_limits<double>::infinity();
    // x > rareX exactly when x > nextPointX, x > nextBarrierX or x > endX: one test per
    // evaluation for the rare steps.
    double rareX = 0;
    // The current cell's values, reloaded after a cell change.
    double beginX = 0, beginY = 0, endX = 0, gradient = 0, theta = 0;
    double roughnessAngle = 0, normalCoefficient = 0, tangentialCoefficient = 0;
    const auto loadCell = [&] {
        beginX = line_->beginX;
        beginY = line_->beginY;
        endX = line_->endX;
        gradient = gradient_;
        theta = theta_;
        roughnessAngle = line_->roughnessAngle;
        normalCoefficient = line_->normalCoefficient;
        tangentialCoefficient = line_->tangentialCoefficient;
        rareX = std::min(std::min(nextPointX, endX), nextBarrierX);
    };
    const Recorder::Envelope envelope = recorder_.envelope();
    const auto tryPoints = [&](double x) {
        if (x > nextPointX) {
            recorder_.tryAnalysisPoints(x, lx0, ly0, lvx, lvy, w);
            nextPointX = recorder_.nextPointX();
            rareX = std::min(std::min(nextPointX, endX), nextBarrierX);
        }
    };
    // A barrier the flight meets before this evaluation: the points before it see this
    // flight first; then the barrier may hold the rock or launch it anew.
    BarrierField::Action barrierAction;
    const auto meetBarriers = [&](double x) {
        tryPoints(nextBarrierX);
        barrierAction = barriers_->cross(x, endX, FlightState{lx0, ly0, lvx, lvy, w});
        nextBarrierX = barriers_->nextX();
        rareX = std::min(std::min(nextPointX, endX), nextBarrierX);
        return barrierAction.kind != BarrierField::Action::Kind::Continue;
    };
    std::uint64_t count = 0;
    const auto counted = [&] {
        // Real rocks need a few thousand; a pathological input must not hang the program.
        if (++count > kMaxEvaluationsPerRock)
            fail("rock needs more than 10 million evaluations");
    };
    // The rock's own highest bounce and energy, and its first impact, for its record.
    double rockMaxBounce = -std::numeric_limits<double>::infinity();
    double rockMaxEnergy = 0;
    bool impacted = false;
    double firstImpactX = 0;
    const auto finish = [&] {
        evaluations_ += count;
        if constexpr (kKeepsRecord)
            recorder_.noteFlights(impacted, firstImpactX, rockMaxBounce, rockMaxEnergy);
    };

    // The flight as the loops read it: a copy the steps below cannot reach, which the
    // compiler keeps in registers (the values above are captured by those steps).
    struct Flight
    {
        double x0, y0, vx, vy;
    };
    double t = 0;
    double x = 0;
    double y = 0;
    loadCell();
flight:
    t = 0;
    t = t + 0.1;
coarse:
    for (const Flight f{lx0, ly0, lvx, lvy};;) {
        counted();
        y = f.y0 + t * f.vy - t * t * hg;
        x = f.x0 + t * f.vx;
        const double s = beginY - gradient * (x - beginX);
        const double dv = f.vy - t * g;
        const double speedSquared = dv * dv + f.vx * f.vx;
        envelope.update(x, y - s, speedSquared);
        if constexpr (kKeepsRecord) {
            rockMaxBounce = std::max(rockMaxBounce, y - s);
            rockMaxEnergy = std::max(rockMaxEnergy, body.mass * (speedSquared * 0.5) +
                                                        w * w * (body.momentOfInertia * 0.5));
        }
        if (x > rareX) {
            if (x > nextBarrierX && nextBarrierX <= endX && meetBarriers(x))
                goto barrierStep;
            tryPoints(x);
            if (x > endX)
                goto endOfCellStep;
        }
        if constexpr (kDrawsPath) {
            if (windowBegin <= x && x <= windowEnd)
                path_.add(x, std::max(y, s));
        }
        if (!(y > s))
            break;
        t = t + 0.1;
    }
    t = t - 0.1;
    t = t + 0.01;
fine:
    for (const Flight f{lx0, ly0, lvx, lvy};;) {
        counted();
        y = f.y0 + t * f.vy - t * t * hg;
        x = f.x0 + t * f.vx;
        if (x > rareX) {
            if (x > nextBarrierX && nextBarrierX <= endX && meetBarriers(x))
                goto barrierStep;
            tryPoints(x);
            if (x > endX)
                goto endOfCellStep;
        }
        if (!(y > beginY - gradient * (x - beginX)))
            break;
        t = t + 0.01;
    }
    // Impact: back to the middle of the last time step, onto the surface, the random
    // roughness draw and the rebound.
    {
        ++impacts_;
        t = t - 0.005;
        lx0 = lx0 + t * lvx;
        if constexpr (kKeepsRecord) {
            if (!impacted) {
                impacted = true;
                firstImpactX = lx0;
            }
        }
        // Put on the surface at the X of the evaluation that found the impact.
        ly0 = beginY - gradient * (x - beginX);
        lvy = lvy - t * g;
        // The draw comes before the caught test, at every impact.
        if (lvx == 0)
            fail("impact: vx 0");
        const float u = lcg ? lcg->draw() : random_.next();
        ImpactInput in;
        in.vx = lvx;
        in.vy = lvy;
        in.angularVelocity = w;
        in.theta = theta;
        in.phi = roughnessAngle * static_cast<double>(u);
        in.normalCoefficient = normalCoefficient;
        in.tangentialCoefficient = tangentialCoefficient;
        // A design's material draws this impact's coefficients about the cell's own.
        if (scatter_) [[unlikely]] {
            double ra = roughnessAngle;
            scatter_->draw(cell_, *line_, in.normalCoefficient, in.tangentialCoefficient, ra);
            in.phi = ra * static_cast<double>(u);
        }
        const ImpactResult out = rebound(in, body, k);
        lvx = out.vx;
        lvy = out.vy;
        w = out.angularVelocity;
        // A caught rock keeps the previous impact speed.
        if (!out.caught)
            impactSpeed_ = out.impactSpeed;
        checkedFinite(lx0, "impact: x not finite");
        checkedFinite(ly0, "impact: y not finite");
    }
    goto stopTestStep;
endOfCellStep : {
    f_ = FlightState{lx0, ly0, lvx, lvy, w};
    const AfterCellEnd after = endOfCell(t);
    t = after.t;
    switch (after.next) {
    case Next::Fine:
        goto fine;
    case Next::Coarse:
        loadCell();
        goto coarse;
    case Next::StopTest:
        lx0 = f_.x0;
        goto stopTestStep;
    default:
        finish();
        return;
    }
}
barrierStep:
    switch (barrierAction.kind) {
    case BarrierField::Action::Kind::Stop:
        recorder_.noteHeldByBarrier(barrierAction.barrier);
        recorder_.recordStopped(barrierAction.flight.x0);
        finish();
        return;
    case BarrierField::Action::Kind::Relaunch:
    case BarrierField::Action::Kind::Rebound:
        lx0 = barrierAction.flight.x0;
        ly0 = barrierAction.flight.y0;
        lvx = barrierAction.flight.vx;
        lvy = barrierAction.flight.vy;
        w = barrierAction.flight.angularVelocity;
        // A rock thrown back stops there; one going on flies from the barrier.
        if (lvx < 0) {
            recorder_.noteHeldByBarrier(barrierAction.barrier);
            goto stopTestStep;
        }
        goto flight;
    case BarrierField::Action::Kind::Continue:
        break;
    }
    goto flight;
stopTestStep:
    // Read here, not held for the whole rock: a register kept through the flight loops
    // costs the plain run more than this load at each stop test.
    if (lvx < 0 || impactSpeed_ < setup_.stopSpeed) {
        recorder_.recordStopped(lx0);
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

} // namespace vexa::sim
