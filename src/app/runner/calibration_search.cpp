#include "app/runner/calibration_search.h"

#include "analysis/sample_distance.h"
#include "model/display_forms.h"
#include "model/number_rules.h"
#include "sim/run_observer.h"

#include <nlopt.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

namespace vexa::runner {

namespace {

double meanOf(const std::vector<double>& values)
{
    if (values.empty())
        return 0;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// The sample standard deviation (0 for fewer than two values).
double spreadOf(const std::vector<double>& values)
{
    if (values.size() < 2)
        return 0;
    const double mean = meanOf(values);
    double sum = 0;
    for (const double v : values)
        sum += (v - mean) * (v - mean);
    return std::sqrt(sum / static_cast<double>(values.size() - 1));
}

} // namespace

namespace {

// Where each released rock came to rest, sorted; one that left the slope at its end.
std::vector<double> runoutOf(const RunResults& results)
{
    std::vector<double> runout = results.samples.stopX;
    const size_t released = static_cast<size_t>(std::max(results.numberOfRocks, 0));
    if (released > runout.size())
        runout.insert(runout.end(), released - runout.size(), results.lastEndX);
    std::sort(runout.begin(), runout.end());
    return runout;
}

double stopDistance(const CalibrationSetup& setup, const std::vector<double>& seen,
                    const std::vector<double>& runout)
{
    if (seen.empty() || runout.empty())
        return 0;
    return setup.stopDistance == StopDistance::Wasserstein ? analysis::wasserstein1(seen, runout)
                                                           : analysis::cramerVonMises(seen, runout);
}

double combined(const CalibrationSetup& setup, const Evaluation& e)
{
    return setup.stopWeight * e.stopPart + setup.shareWeight * e.sharePart +
           setup.pointWeight * e.pointPart;
}

} // namespace

Evaluation measure(const CalibrationProblem& problem, const RunResults& results)
{
    Evaluation e;
    e.runout = runoutOf(results);
    const Observations& seen = problem.observations;
    const CalibrationSetup& setup = problem.setup;
    e.stopPart = stopDistance(setup, seen.stops, e.runout);
    double weights = 0;
    for (const ShareObservation& s : seen.shares) {
        const double d = analysis::shareAbove(e.runout, s.x) - s.share;
        e.sharePart += s.weight * d * d;
        weights += s.weight;
    }
    if (weights > 0)
        e.sharePart /= weights;
    double counts = 0;
    for (size_t i = 0; i < seen.points.size(); ++i) {
        const PointObservation& p = seen.points[i];
        const PointSamples& samples =
            results.samples.point[static_cast<size_t>(problem.pointOf[i])];
        const double simulated = meanOf(p.velocity ? samples.velocity : samples.bounce);
        const double d = (simulated - p.mean) / p.mean;
        e.pointPart += p.count * d * d;
        counts += p.count;
    }
    if (counts > 0)
        e.pointPart /= counts;
    e.distance = combined(setup, e);
    return e;
}

double asWritten(double value)
{
    return numericValue(fileNumberText(value));
}

void applyValues(SlopeProject& project, const std::vector<CalibrationParameter>& parameters,
                 const std::vector<double>& values)
{
    for (size_t i = 0; i < parameters.size(); ++i) {
        const std::string text = fileNumberText(values[i]);
        const double value = numericValue(text);
        const CalibrationParameter& p = parameters[i];
        for (const int c : p.cells) {
            SlopeCell& cell = project.cells[static_cast<size_t>(c)];
            CellTexts& texts = project.cellTexts[static_cast<size_t>(c) - 1];
            switch (p.coefficient) {
            case Coefficient::Normal:
                cell.normalCoefficient = value;
                texts[ColNormal] = text;
                break;
            case Coefficient::Tangential:
                cell.tangentialCoefficient = value;
                texts[ColTangential] = text;
                break;
            case Coefficient::Roughness:
                cell.surfaceRoughness = value;
                texts[ColRoughness] = text;
                break;
            }
        }
    }
}

namespace {

RunResults runOf(const CalibrationProblem& problem, const SlopeProject& project)
{
    RunResults results;
    sim::RunObserver quiet;
    sim::runSimulationOnStreams(project, problem.settings, quiet, problem.streams, results);
    return results;
}

} // namespace

RunResults simulate(const CalibrationProblem& problem, const std::vector<double>& values)
{
    SlopeProject project = problem.project;
    applyValues(project, problem.setup.parameters, values);
    return runOf(problem, project);
}

Evaluation evaluate(const CalibrationProblem& problem, const std::vector<double>& values)
{
    SlopeProject project = problem.project;
    applyValues(project, problem.setup.parameters, values);
    Evaluation e = measure(problem, runOf(problem, project));
    const std::vector<ReleasedStops>& released = problem.observations.released;
    if (released.empty())
        return e;
    // The stop part: each release's distance weighed by its stops, with the zone's.
    double weighted = e.stopPart * static_cast<double>(problem.observations.stops.size());
    double stops = static_cast<double>(problem.observations.stops.size());
    for (size_t g = 0; g < released.size(); ++g) {
        project.specifications.initialYTop = problem.releaseY[g];
        project.specifications.initialYBase = problem.releaseY[g];
        const double n = static_cast<double>(released[g].stops.size());
        weighted +=
            n * stopDistance(problem.setup, released[g].stops, runoutOf(runOf(problem, project)));
        stops += n;
    }
    e.stopPart = weighted / stops;
    e.distance = combined(problem.setup, e);
    return e;
}

namespace {

// Every evaluation is counted and the best kept, whichever part of the search asked.
class Search
{
  public:
    Search(const CalibrationProblem& problem, const CalibrationProgress& progress,
           const std::atomic<bool>* interrupted)
        : problem_(problem), progress_(progress), interrupted_(interrupted),
          began_(std::chrono::steady_clock::now())
    {
        planned_ = problem.setup.maxEvaluations +
                   static_cast<int>(problem.setup.parameters.size()) * kScanGuess;
    }

    bool stopped() const { return interrupted_ && interrupted_->load(std::memory_order_relaxed); }

    double distance(std::vector<double> values)
    {
        for (double& v : values)
            v = asWritten(v);
        Evaluation e = evaluate(problem_, values);
        const double d = e.distance;
        ++count_;
        if (count_ == 1 || d < best_.distance) {
            best_ = std::move(e);
            bestValues_ = values;
        }
        if (progress_) {
            const double spent =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
            planned_ = std::max(planned_, count_);
            progress_(count_, planned_, best_.distance, spent / count_ * (planned_ - count_));
        }
        return d;
    }

    // The evaluations still to come, once the search knows.
    void expect(int more) { planned_ = count_ + more; }
    int count() const { return count_; }
    const Evaluation& best() const { return best_; }
    const std::vector<double>& bestValues() const { return bestValues_; }

    // A guess of a parameter's scan, for the time left before it begins.
    static constexpr int kScanGuess = 16;

  private:
    const CalibrationProblem& problem_;
    const CalibrationProgress& progress_;
    const std::atomic<bool>* interrupted_;
    std::chrono::steady_clock::time_point began_;
    int count_ = 0;
    int planned_ = 0;
    Evaluation best_;
    std::vector<double> bestValues_;
};

struct Scaled
{
    Search& search;
    const std::vector<CalibrationParameter>& parameters;
};

// NLopt works on [0, 1] for every parameter, so that one step suits them all.
double scaledObjective(const std::vector<double>& x, std::vector<double>&, void* data)
{
    Scaled& s = *static_cast<Scaled*>(data);
    if (s.search.stopped())
        throw nlopt::forced_stop();
    std::vector<double> values(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        const CalibrationParameter& p = s.parameters[i];
        values[i] = std::clamp(p.low + x[i] * (p.high - p.low), p.low, p.high);
    }
    return s.search.distance(values);
}

// The search from the start, then again from its best while a new search lowers the best
// distance by a hundredth at least and evaluations are left: a local search on a
// distance that is not smooth at every scale may stop short, and a new first step lets
// it out.
void runOptimiser(Search& search, const CalibrationSetup& setup)
{
    const std::vector<CalibrationParameter>& parameters = setup.parameters;
    const unsigned n = static_cast<unsigned>(parameters.size());
    // BOBYQA needs two dimensions at least; a single parameter goes by Nelder-Mead.
    const nlopt::algorithm algorithm =
        setup.method == SearchMethod::Bobyqa && n >= 2 ? nlopt::LN_BOBYQA : nlopt::LN_NELDERMEAD;
    Scaled scaled{search, parameters};
    std::vector<double> x(n);
    for (unsigned i = 0; i < n; ++i) {
        const CalibrationParameter& p = parameters[i];
        x[i] = (p.start - p.low) / (p.high - p.low);
    }
    constexpr int kSearches = 4;
    const int first = search.count();
    for (int round = 0; round < kSearches; ++round) {
        const int left = setup.maxEvaluations - (search.count() - first);
        if (left < static_cast<int>(2 * n + 2) || search.stopped())
            return;
        const double before = search.best().distance;
        nlopt::opt opt(algorithm, n);
        opt.set_lower_bounds(std::vector<double>(n, 0.0));
        opt.set_upper_bounds(std::vector<double>(n, 1.0));
        opt.set_min_objective(scaledObjective, &scaled);
        opt.set_maxeval(left);
        opt.set_xtol_abs(1e-3);
        opt.set_initial_step(0.2);
        double best = 0;
        try {
            opt.optimize(x, best);
        } catch (const nlopt::forced_stop&) {
            return;
        } catch (const nlopt::roundoff_limited&) {
            // The distance is flat at the scale of the steps: the best found stands.
        }
        if (round > 0 && !(search.best().distance < before * 0.99))
            return;
        for (unsigned i = 0; i < n; ++i) {
            const CalibrationParameter& p = parameters[i];
            x[i] = (search.bestValues()[i] - p.low) / (p.high - p.low);
        }
    }
}

// From the best value of parameter i toward bound, the last value whose distance stays
// within threshold: a walk in steps of a twentieth of the bounds, then halvings.
double rangeEdge(Search& search, std::vector<double> values, size_t i, double bound,
                 double threshold)
{
    constexpr int kSteps = 20, kHalvings = 4;
    const double from = values[i];
    const double step = (bound - from) / kSteps;
    double inside = from;
    double outside = bound;
    bool left = false;
    for (int k = 1; k <= kSteps && step != 0; ++k) {
        values[i] = k == kSteps ? bound : from + step * k;
        if (search.stopped())
            return inside;
        if (search.distance(values) > threshold) {
            outside = values[i];
            left = true;
            break;
        }
        inside = values[i];
    }
    if (!left)
        return bound;
    for (int h = 0; h < kHalvings && !search.stopped(); ++h) {
        values[i] = asWritten((inside + outside) / 2);
        if (search.distance(values) > threshold)
            outside = values[i];
        else
            inside = values[i];
    }
    return inside;
}

// The distance the values give on rocks they were not fitted to: the mean over a few
// other streams of the same seed (variants 1, 2, ...). The best distance is that of the
// rocks the search saw, and lower than this by what the search fitted to their chance.
// A mean seen on site has its own chance, which no stream of ours shows: with the
// spread s of the simulated values at the point, the seen mean of c rocks is off by
// about s / sqrt(c), which adds (s / mean)^2 / (sum of counts) for each such mean.
double freshDistance(const CalibrationProblem& problem, const std::vector<double>& values)
{
    CalibrationProblem other = problem;
    double sum = 0;
    double seenChance = 0;
    for (int v = 1; v <= kFreshStreams; ++v) {
        other.streams.key.variant = problem.streams.key.variant + static_cast<std::uint64_t>(v);
        sum += evaluate(other, values).distance;
        const std::vector<PointObservation>& seen = problem.observations.points;
        if (seen.empty())
            continue;
        const RunResults results = simulate(other, values);
        double counts = 0, chance = 0;
        for (size_t i = 0; i < seen.size(); ++i) {
            const PointSamples& samples =
                results.samples.point[static_cast<size_t>(problem.pointOf[i])];
            const std::vector<double>& simulated =
                seen[i].velocity ? samples.velocity : samples.bounce;
            const double s = spreadOf(simulated) / seen[i].mean;
            chance += s * s;
            counts += seen[i].count;
        }
        if (counts > 0)
            seenChance += problem.setup.pointWeight * chance / counts;
    }
    return (sum + seenChance) / kFreshStreams;
}

} // namespace

CalibrationOutcome calibrate(const CalibrationProblem& problem, const CalibrationProgress& progress,
                             const std::atomic<bool>* interrupted)
{
    const CalibrationSetup& setup = problem.setup;
    Search search(problem, progress, interrupted);
    CalibrationOutcome outcome;
    std::vector<double> start;
    for (const CalibrationParameter& p : setup.parameters)
        start.push_back(p.start);
    outcome.startDistance = search.distance(start);
    runOptimiser(search, setup);

    // A scan may find a lower distance than the search did: the ranges are then taken
    // again around it, a few times at most.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds && !search.stopped(); ++round) {
        const std::vector<double> best = search.bestValues();
        const double bestDistance = search.best().distance;
        outcome.freshDistance = freshDistance(problem, best);
        const double threshold = std::max(bestDistance, outcome.freshDistance) * (1 + setup.margin);
        search.expect(static_cast<int>(2 * best.size()) * Search::kScanGuess / 2);
        outcome.ranges.assign(best.size(), {});
        for (size_t i = 0; i < best.size(); ++i) {
            const CalibrationParameter& p = setup.parameters[i];
            outcome.ranges[i].low = rangeEdge(search, best, i, p.low, threshold);
            outcome.ranges[i].high = rangeEdge(search, best, i, p.high, threshold);
        }
        if (!(search.best().distance < bestDistance))
            break;
    }
    outcome.fitted = search.bestValues();
    outcome.best = search.best();
    outcome.evaluations = search.count();
    outcome.interrupted = search.stopped();
    return outcome;
}

} // namespace vexa::runner
