// The data tables of the rocks' own values, beside the tables of the pages: the rocks'
// own percentiles, the energy distributions and the fine retention curve. Empty of rows
// for results read from a results file, which keep no per-rock values.
#pragma once

#include "analysis/retention_curve.h"
#include "io/data_tables.h"
#include "model/run_results.h"

namespace vexa {

// "rock-percentiles": per point, rocks passing, released, share retained, and for
// velocity, bounce height and energy the mean, the maximum and the 50..99 % values.
DataTable ownPercentilesTable(const RunResults& results);

// "energy-distribution-K": lower and upper bound of each class, rocks.
DataTable energyDistributionTable(const RunResults& results, int point);

// "runout-curve": X (and distance from the reference X when given), share stopped.
DataTable runoutCurveTable(const RunResults& results, const analysis::RetentionOptions& options);

// "runout-distances": 90, 95 and 99 % with the X by which so many had stopped.
DataTable runoutDistancesTable(const RunResults& results,
                               const analysis::RetentionOptions& options);

} // namespace vexa
