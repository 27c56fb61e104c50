// What a calibration leaves: the calibrated input data file and a design file that runs
// it as the calibration did, the observed against the simulated runout as a PNG chart
// (the runner's own writer, no desktop toolkit), and the summary on the output stream.
#pragma once

#include "app/runner/calibration_search.h"
#include "app/runner/runner_options.h"

#include <iosfwd>
#include <string>

namespace vexa::runner {

// The design file: [slope] input names the calibrated input (from the design's folder),
// [run] holds the run's settings, the 64-bit generator and its seed; comments give the
// fitted values, their ranges and the distance.
std::string calibratedDesignText(const RunnerOptions& options, const CalibrationProblem& problem,
                                 const CalibrationOutcome& outcome);

// The share of rocks at rest by each X: the stops found, the shares seen (as 1 - share
// past X) and the best run's.
std::string runoutChartPng(const CalibrationProblem& problem, const Evaluation& best);

// A parameter as the summary and the comments name it: "normal, cells 3 4 5".
std::string parameterLabel(const CalibrationParameter& p);

void printCalibrationSummary(std::ostream& out, const CalibrationProblem& problem,
                             const CalibrationOutcome& outcome, double seconds);

} // namespace vexa::runner
