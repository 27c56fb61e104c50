// What a run was made of beyond its results, for the data files and the report: the
// generator and its seed, the settings as numbers, the retention curve's step and
// reference.
#pragma once

#include "analysis/retention_curve.h"
#include "model/run_settings.h"

#include <cstdint>

namespace vexa {

struct RunDescription
{
    std::uint64_t seed = 0; // the program generator's start state, or the streams' seed
    RunSettings settings;
    analysis::RetentionOptions retention;
    // Drawn from xoshiro256** streams hashed from (seed, variant, replicate) instead of
    // the program's generator.
    bool streams = false;
    std::uint64_t variant = 0;
    std::uint64_t replicate = 0;
};

} // namespace vexa
