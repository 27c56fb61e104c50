// vexa-run --calibrate CALIBRATION.toml, or a design file with a [calibration] table:
// the slope's coefficients fitted to what was seen on site (calibration_setup.h).
#pragma once

#include "app/runner/runner.h"
#include "app/runner/runner_options.h"

#include <atomic>
#include <iosfwd>
#include <string>
#include <vector>

namespace vexa::runner {

// --calibrate FILE: the design file's options before the command line's, then the
// calibration. args: the whole command line.
int runCalibrationCommand(const std::vector<std::string>& args, RunnerOptions options,
                          std::ostream& out, std::ostream& err,
                          const RunnerEnvironment& environment);

struct CalibrationProblem;

// The slope opened and checked as a run's, the [calibration] table and the observations
// read and checked against it, on the 64-bit generator's streams of the design's seed
// (every core's thread unless options give threads). Returns ExitDone or the status
// after a message on err.
int prepareCalibration(const RunnerOptions& options, CalibrationProblem& problem,
                       RunnerOptions& runOptions, std::ostream& err,
                       const std::atomic<bool>* interrupted);

// options as the design file and the command line gave them (designCalibrates set).
int runCalibration(const RunnerOptions& options, std::ostream& out, std::ostream& err,
                   const RunnerEnvironment& environment);

} // namespace vexa::runner
