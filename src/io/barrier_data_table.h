// The "barriers" table: one row per barrier and sampling line of a design.
#pragma once

#include "io/data_tables.h"
#include "model/run_results.h"

namespace vexa {

// Its name, kind, X, height and capacity; the rocks reaching it, stopped, passed
// through, overtopped and rebounded; the share of impacts above the capacity; the
// rocks' own 50..99 % and largest impact height, velocity and energy; the 95 % height
// of every rock that reached it; the design check. No rows without barriers.
DataTable barrierTable(const RunResults& results);

} // namespace vexa
