// A design's variability as tables: "distributions", each drawn value and its
// distribution's parameters, and "rock-classes", each class's own statistics.
#pragma once

#include "io/data_tables.h"
#include "model/run_results.h"

namespace vexa {

// What: material, rock class or seeder; its name; the value (normal, tangential,
// roughness, diameter, length, thickness, vx, vy); the distribution (fixed, normal,
// log-normal, table), its mean, sd and the interval its draws keep to, and a table's
// sizes with their shares.
DataTable distributionTable(const RunResults& results);

// Each class: its rocks, mean mass, the share stopped, the stopped rocks' 50 and 95 % and
// largest stop X, and at each analysis point the rocks passing and their 95 % and largest
// kinetic energy (percentiles by linear interpolation between order statistics).
DataTable rockClassTable(const RunResults& results);

} // namespace vexa
