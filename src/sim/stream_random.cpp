// Seeding and stream derivation of the 64-bit generator.
#include "sim/stream_random.h"

namespace vexa::sim {

namespace {

// Distinct constants per field, so that (a, b) and (b, a) do not meet.
constexpr std::uint64_t kSeedTag = 0x5645584153454544u;      // the study seed
constexpr std::uint64_t kVariantTag = 0x56415249414E5421u;   // the variant
constexpr std::uint64_t kReplicateTag = 0x5245504C49434154u; // the replicate
constexpr std::uint64_t kRockTag = 0x524F434B53545245u;      // the rock

std::uint64_t mixIn(std::uint64_t hash, std::uint64_t value, std::uint64_t tag)
{
    return SplitMix64::mix(hash ^ SplitMix64::mix(value ^ tag));
}

} // namespace

Xoshiro256StarStar Xoshiro256StarStar::fromSeed(std::uint64_t seed)
{
    SplitMix64 fill(seed);
    State state;
    for (std::uint64_t& word : state)
        word = fill.next();
    // Four outputs of a bijection on four distinct inputs: at most one of them is zero.
    return Xoshiro256StarStar(state);
}

std::uint64_t streamSeed(const StreamKey& key)
{
    std::uint64_t hash = mixIn(0, key.studySeed, kSeedTag);
    hash = mixIn(hash, key.variant, kVariantTag);
    return mixIn(hash, key.replicate, kReplicateTag);
}

std::uint64_t rockStreamSeed(std::uint64_t runStreamSeed, int rock)
{
    return mixIn(runStreamSeed, static_cast<std::uint64_t>(rock), kRockTag);
}

} // namespace vexa::sim
