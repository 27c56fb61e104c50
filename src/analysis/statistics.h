// Statistics and percentiles of one analysis point.
#pragma once

#include "model/run_results.h"

namespace vexa::analysis {

// Averages, class bounds, geometric mean and, from 5 rocks on, the sample standard
// deviations. Sets the tally's minVelocity to 0 when it is still 1000. Call only for
// a point with count > 0. A radicand that rounding made negative is taken as 0.
void computeStatistics(AnalysisPointTally& tally, AnalysisPointStatistics& stats);

// Every statistic is a finite number; otherwise an intermediate overflowed (the run's
// failure path).
bool isFinite(const AnalysisPointStatistics& stats);

enum class Quantity { Velocity, Energy, Bounce };

// mean + factor * sd; for bounce, geometric mean + factor * geometric factor.
double percentile(const AnalysisPointStatistics& stats, Quantity quantity, double factor);

} // namespace vexa::analysis
