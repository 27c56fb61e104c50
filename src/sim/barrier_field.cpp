// Barrier crossings from the flight parabola y = y0 + t vy - t^2 g/2, and the three
// responses: a fence holds a rock up to its capacity and takes that much energy from a
// faster one, a wall rebounds it with its coefficients, a sampling line only records.
#include "sim/barrier_field.h"

#include "sim/checked_math.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vexa::sim {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

// The first t >= 0 at which a t^2 + b t + c (c < 0) reaches 0; none: -1.
double firstRoot(double a, double b, double c)
{
    if (a == 0)
        return b > 0 ? -c / b : -1;
    const double d = b * b - 4 * a * c;
    if (d < 0)
        return -1;
    const double s = std::sqrt(d);
    // With c < 0 the roots have opposite signs when a > 0; for a < 0 both or neither
    // are positive and the smaller is the first.
    const double r1 = (-b - s) / (2 * a);
    const double r2 = (-b + s) / (2 * a);
    const double lo = std::min(r1, r2);
    const double hi = std::max(r1, r2);
    if (lo >= 0)
        return lo;
    return hi >= 0 ? hi : -1;
}

} // namespace

BarrierCrossing crossBarrier(const Barrier& barrier, double groundY, const FlightState& f,
                             const MotionConstants& k)
{
    BarrierCrossing c;
    const double incline = barrier.inclination * kDegree;
    const double si = std::sin(incline);
    const double co = std::cos(incline);
    double t = 0;
    if (si == 0) {
        // As an analysis point samples a flight: at the crossing of X itself. A flight
        // launched a little past X (an impact is placed half a time step back) is taken
        // back to X along its parabola, so a rock on the ground never passes under.
        t = checkedDiv(barrier.x - f.x0, f.vx, "barrier: horizontal velocity 0");
    } else {
        // Across the barrier: (x - X) cos i - (y - Y) sin i, negative on the uphill side;
        // a flight launched on the far side meets it where it starts.
        const double across = (f.x0 - barrier.x) * co - (f.y0 - groundY) * si;
        t = across >= 0 ? 0 : firstRoot(k.halfGravity * si, f.vx * co - f.vy * si, across);
        if (t < 0)
            return c;
    }
    c.t = t;
    c.x = f.x0 + t * f.vx;
    c.y = f.y0 + t * f.vy - t * t * k.halfGravity;
    c.vx = f.vx;
    c.vy = f.vy - t * k.gravity;
    // Measured like an analysis point's bounce height, so slightly below 0 within the
    // tolerance.
    c.height = (c.y - groundY) * co + (c.x - barrier.x) * si;
    if (c.height < -0.1)
        c.kind = BarrierCrossing::Kind::NotReached;
    else if (c.height > barrier.height)
        c.kind = BarrierCrossing::Kind::Over;
    else
        c.kind = BarrierCrossing::Kind::Met;
    return c;
}

BarrierField::BarrierField(std::vector<Barrier> barriers, std::vector<double> groundY,
                           std::vector<BarrierTally>& tallies, const MotionConstants& constants,
                           double mass, double momentOfInertia)
    : tallies_(tallies), constants_(constants), mass_(mass), momentOfInertia_(momentOfInertia)
{
    const auto fromX = [](const Barrier& b) {
        const double lean = std::isfinite(b.height) ? b.height * std::sin(b.inclination * kDegree) : 0;
        return std::min(b.x, b.x + lean);
    };
    std::vector<size_t> order(barriers.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return fromX(barriers[a]) < fromX(barriers[b]);
    });
    for (size_t i : order) {
        barriers_.push_back(barriers[i]);
        groundY_.push_back(groundY[i]);
        fromX_.push_back(fromX(barriers[i]));
        tallyIndex_.push_back(i);
    }
    done_.assign(barriers_.size(), false);
}

void BarrierField::startRock(int rock)
{
    rock_ = rock;
    std::fill(done_.begin(), done_.end(), false);
    updateNextX();
}

void BarrierField::updateNextX()
{
    nextX_ = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < barriers_.size(); ++i) {
        if (!done_[i]) {
            nextX_ = fromX_[i];
            return;
        }
    }
}

BarrierField::Action BarrierField::cross(double x, double endX, const FlightState& flight)
{
    for (size_t i = 0; i < barriers_.size(); ++i) {
        if (done_[i] || !(x > fromX_[i]) || fromX_[i] > endX)
            continue;
        const BarrierCrossing c = crossBarrier(barriers_[i], groundY_[i], flight, constants_);
        if (c.kind == BarrierCrossing::Kind::NotReached)
            continue; // this flight lands first; the next one may reach it
        done_[i] = true;
        Action action = meet(i, c, flight);
        action.barrier = static_cast<int>(tallyIndex_[i]) + 1;
        if (action.kind != Action::Kind::Continue) {
            updateNextX();
            return action;
        }
    }
    updateNextX();
    return {};
}

BarrierField::Action BarrierField::meet(size_t i, const BarrierCrossing& c,
                                        const FlightState& flight)
{
    const Barrier& b = barriers_[i];
    BarrierTally& tally = tallies_[tallyIndex_[i]];
    tally.reached += 1;
    tally.arrivalHeights.push_back(c.height);
    if (c.kind == BarrierCrossing::Kind::Over) {
        tally.overtopped += 1;
        return {};
    }
    const double v = std::sqrt(c.vy * c.vy + c.vx * c.vx);
    const double w = flight.angularVelocity;
    const double e = mass_ * (v * v * 0.5) + w * w * (momentOfInertia_ * 0.5);
    checkedFinite(e, "barrier: energy not finite");
    tally.impacts.push_back({rock_, c.height, v, e});

    Action action;
    switch (b.kind) {
    case Barrier::Kind::Line:
        return {};
    case Barrier::Kind::Fence: {
        if (e > b.capacity)
            tally.aboveCapacity += 1;
        if (e <= b.capacity) {
            tally.stopped += 1;
            action.kind = Action::Kind::Stop;
            action.flight.x0 = b.x;
            return action;
        }
        // Through the net with the capacity's worth of energy taken, direction kept.
        tally.passedThrough += 1;
        const double keep = std::sqrt((e - b.capacity) / e);
        action.kind = Action::Kind::Relaunch;
        action.flight = FlightState{c.x, c.y, c.vx * keep, c.vy * keep, w * keep};
        return action;
    }
    case Barrier::Kind::Wall: {
        tally.rebounded += 1;
        const double incline = b.inclination * kDegree;
        const double si = std::sin(incline);
        const double co = std::cos(incline);
        // Into the wall and along it (up the wall positive).
        const double vn = c.vx * co - c.vy * si;
        const double vt = c.vx * si + c.vy * co;
        const double vn2 = -b.normalCoefficient * vn;
        const double vt2 = b.tangentialCoefficient * vt;
        action.kind = Action::Kind::Rebound;
        action.flight =
            FlightState{c.x, c.y, vn2 * co + vt2 * si, -vn2 * si + vt2 * co, w * b.tangentialCoefficient};
        return action;
    }
    }
    return {};
}

} // namespace vexa::sim
