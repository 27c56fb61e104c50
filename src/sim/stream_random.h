// The 64-bit generator: xoshiro256** (Blackman and Vigna, "Scrambled linear pseudorandom
// number generators", 2018), its state filled by SplitMix64 (Steele, Lea and Flood,
// 2014), with one independent stream per (study seed, variant, replicate, rock) derived by
// hashing, so that no stream depends on the shard, the thread or the run order.
#pragma once

#include "sim/random_source.h"

#include <array>
#include <cstdint>

namespace vexa::sim {

// SplitMix64: a Weyl sequence through a 64-bit mixing function.
class SplitMix64
{
  public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        state_ += 0x9E3779B97F4A7C15u;
        return mix(state_);
    }
    // The mixing function alone: a bijection of the 64-bit words.
    static std::uint64_t mix(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

  private:
    std::uint64_t state_;
};

// xoshiro256**: 256 bits of state, period 2^256 - 1.
class Xoshiro256StarStar
{
  public:
    using State = std::array<std::uint64_t, 4>;
    // The state as given; it must not be all zero.
    explicit Xoshiro256StarStar(const State& state) : s_(state) {}
    // The state from four SplitMix64 outputs of the seed, as the authors advise.
    static Xoshiro256StarStar fromSeed(std::uint64_t seed);

    std::uint64_t next()
    {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }
    const State& state() const { return s_; }

  private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    State s_;
};

// What names one run's stream: a study's seed and the run's place in the study. A single
// run is variant 0, replicate 0 of its seed.
struct StreamKey
{
    std::uint64_t studySeed = 0;
    std::uint64_t variant = 0;
    std::uint64_t replicate = 0;
    friend bool operator==(const StreamKey&, const StreamKey&) = default;
};

// The 64-bit seed of a run's stream, and of one rock's stream within it: each field is
// mixed in turn, so neighbouring keys give unrelated seeds.
std::uint64_t streamSeed(const StreamKey& key);
std::uint64_t rockStreamSeed(std::uint64_t runStreamSeed, int rock);

// The motion's uniform draws from one rock's stream: the top 24 bits of each output over
// 2^24, exact in a float, in [0, 1) like the program's generator.
class StreamRandom final : public RandomSource
{
  public:
    explicit StreamRandom(std::uint64_t seed = 0) : generator_(Xoshiro256StarStar::fromSeed(seed))
    {
    }
    // Starts rock `rock`'s stream of the run.
    void startRock(std::uint64_t runStreamSeed, int rock)
    {
        generator_ = Xoshiro256StarStar::fromSeed(rockStreamSeed(runStreamSeed, rock));
    }
    float next() override
    {
        return static_cast<float>(generator_.next() >> 40) / 16777216.0f;
    }

  private:
    Xoshiro256StarStar generator_;
};

} // namespace vexa::sim
