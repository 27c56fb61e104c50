// The uniform random numbers of the motion: one draw per impact.
#pragma once

#include <cstdint>

namespace vexa::sim {

class RandomSource
{
  public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1), single precision.
    virtual float next() = 0;
};

// 24-bit linear congruential generator: state = (state * 1140671485 + 12820163)
// mod 2^24, u = state / 2^24 (exact in a float).
class Lcg24Random final : public RandomSource
{
  public:
    static constexpr std::uint32_t kSeed = 327680;
    explicit Lcg24Random(std::uint32_t seed = kSeed) : state_(seed & 0xFFFFFFu) {}
    float next() override { return draw(); }
    // The same without the virtual call, for the motion's hot loop.
    float draw()
    {
        state_ = static_cast<std::uint32_t>(
            (static_cast<std::uint64_t>(state_) * 1140671485u + 12820163u) & 0xFFFFFFu);
        return static_cast<float>(state_) / 16777216.0f;
    }
    std::uint32_t state() const { return state_; }

  private:
    std::uint32_t state_;
};

// The one generator of the process: seeded once at first use, never reseeded, so
// later runs continue its sequence.
Lcg24Random& processRandom();

} // namespace vexa::sim
