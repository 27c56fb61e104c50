// What a calibration leaves: the calibrated input data file and a design file that runs
// it as the calibration did, the observed against the simulated runout as a PNG chart
// (the runner's own writer, no desktop toolkit), when asked the PDF report's texts and
// curves (its page is drawn by the PDF library), and the summary on the output stream.
#pragma once

#include "app/runner/calibration_search.h"
#include "app/runner/runner_options.h"
#include "io/calibration_report.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vexa::runner {

// The design file: [slope] input names the calibrated input (from the design's folder),
// [run] holds the run's settings, the 64-bit generator and its seed; comments give the
// fitted values, their ranges and the distance.
std::string calibratedDesignText(const RunnerOptions& options, const CalibrationProblem& problem,
                                 const CalibrationOutcome& outcome);

// The share of rocks at rest by each X: the stops found and the shares seen (as 1 - share
// past X), then the best run's, over the X of them all.
std::vector<RunoutCurve> runoutCurves(const CalibrationProblem& problem, const Evaluation& best);
std::string runoutChartPng(const std::vector<RunoutCurve>& curves);

// The PDF page's texts: the facts of the summary and the fitted values' table; designPath
// is the calibration's design file.
CalibrationReport calibrationReport(const CalibrationProblem& problem,
                                    const CalibrationOutcome& outcome, double seconds,
                                    const std::string& designPath);

// A parameter as the summary and the comments name it: "normal, cells 3 4 5".
std::string parameterLabel(const CalibrationParameter& p);

void printCalibrationSummary(std::ostream& out, const CalibrationProblem& problem,
                             const CalibrationOutcome& outcome, double seconds);

} // namespace vexa::runner
