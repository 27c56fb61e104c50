// The search of a calibration: each evaluation sets the parameters' cells, runs the slope
// on the same streams (so the distance changes with the coefficients only) and measures
// the distance to the observations; NLopt's BOBYQA or Nelder-Mead searches within the
// bounds; then each parameter is scanned alone, the others held at the best, for the
// range where the distance stays within the margin of the best (see CalibrationOutcome).
#pragma once

#include "app/runner/calibration_observations.h"
#include "app/runner/calibration_setup.h"
#include "model/run_results.h"
#include "model/run_settings.h"
#include "model/slope_project.h"
#include "sim/run_on_streams.h"

#include <atomic>
#include <functional>
#include <vector>

namespace vexa::runner {

struct CalibrationProblem
{
    SlopeProject project; // checked, its cells committed
    RunSettings settings;
    sim::StreamRun streams;
    Observations observations;
    std::vector<int> pointOf; // the analysis point (1..3) of each point observation
    // The start zone (Y-top = Y-base, as the input file writes it) of each release point
    // of observations.released: the rocks start where the slope has that Y.
    std::vector<std::string> releaseY;
    CalibrationSetup setup;
};

// The distance and its parts (each before its weight), and the simulated runout: where
// each released rock came to rest, a rock that left the slope at the slope's end.
struct Evaluation
{
    double distance = 0;
    double stopPart = 0;
    double sharePart = 0;
    double pointPart = 0;
    std::vector<double> runout; // sorted
};

// The distance of a run's results to the observations, but for the released stops (their
// runs are evaluate's).
Evaluation measure(const CalibrationProblem& problem, const RunResults& results);

// The value a coefficient takes once written to an input data file and read back, so that
// what is evaluated is what the calibrated file holds.
double asWritten(double value);

// Sets each parameter's cells (texts and numbers) to its value as written.
void applyValues(SlopeProject& project, const std::vector<CalibrationParameter>& parameters,
                 const std::vector<double>& values);

// The run of the input file's start zone with these values; and the distance, with one
// more run for each release point of the stops seen. Safe from several threads at once.
RunResults simulate(const CalibrationProblem& problem, const std::vector<double>& values);
Evaluation evaluate(const CalibrationProblem& problem, const std::vector<double>& values);

inline constexpr int kFreshStreams = 4;

struct ParameterRange
{
    double low = 0;
    double high = 0;
};

struct CalibrationOutcome
{
    std::vector<double> fitted; // as written
    std::vector<ParameterRange> ranges;
    Evaluation best;
    double startDistance = 0;
    // The best values' distance on other streams of the seed (kFreshStreams of them), what
    // they give on rocks they were not fitted to, with the chance of the means seen on
    // site (from their counts). A range is where the distance stays within the margin of
    // the larger of this and the best distance.
    double freshDistance = 0;
    int evaluations = 0;
    bool interrupted = false;
};

// evaluations done, evaluations planned, best distance so far, seconds the rest will take.
using CalibrationProgress = std::function<void(int, int, double, double)>;

CalibrationOutcome calibrate(const CalibrationProblem& problem, const CalibrationProgress& progress,
                             const std::atomic<bool>* interrupted);

} // namespace vexa::runner
