// The process-wide generator.
#include "sim/random_source.h"

namespace vexa::sim {

float Lcg24Random::next()
{
    state_ = static_cast<std::uint32_t>(
        (static_cast<std::uint64_t>(state_) * 1140671485u + 12820163u) & 0xFFFFFFu);
    return static_cast<float>(state_) / 16777216.0f;
}

RandomSource& processRandom()
{
    static Lcg24Random generator;
    return generator;
}

} // namespace vexa::sim
