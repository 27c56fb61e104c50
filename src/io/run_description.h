// What a run was made of beyond its results, for the data files and the report: the
// seed, the settings as numbers, the retention curve's step and reference.
#pragma once

#include "analysis/retention_curve.h"
#include "model/run_settings.h"

#include <cstdint>

namespace vexa {

struct RunDescription
{
    std::uint32_t seed = 0;
    RunSettings settings;
    analysis::RetentionOptions retention;
};

} // namespace vexa
