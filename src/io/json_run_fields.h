// The JSON document's fields on what the run was made of, for scripts that must not parse
// a display string: program and version, seed, unit system, every setting, the rock's
// properties and the retention distances.
#pragma once

#include "io/run_description.h"
#include "model/run_results.h"

#include <string>

namespace vexa {

// The members, one per line, without a comma after the last.
std::string jsonRunFields(const RunResults& results, const RunDescription& run);

} // namespace vexa
