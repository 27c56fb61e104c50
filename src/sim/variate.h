// Draws from the distributions of a design's variability: one uniform number per draw,
// through the distribution's quantile, so that every draw costs the stream the same.
#pragma once

#include "model/variability.h"
#include "sim/stream_random.h"

namespace vexa::sim {

// The standard normal distribution function and its inverse (to about 1e-15).
double standardNormalCdf(double x);
double standardNormalQuantile(double p);

// The value of `d` at the uniform number u in (0, 1).
double quantileOf(const Distribution& d, double u);

// Uniform numbers in (0, 1) from one rock's variability stream: the top 53 bits of each
// output, moved half a step off 0.
class VariateStream
{
  public:
    explicit VariateStream(std::uint64_t seed = 0) : generator_(Xoshiro256StarStar::fromSeed(seed))
    {
    }
    void reseed(std::uint64_t seed) { generator_ = Xoshiro256StarStar::fromSeed(seed); }
    double uniform() { return (static_cast<double>(generator_.next() >> 11) + 0.5) * 0x1p-53; }
    double draw(const Distribution& d) { return d.varies() ? quantileOf(d, uniform()) : d.mean; }

  private:
    Xoshiro256StarStar generator_;
};

// The seed of rock r's variability stream: apart from its motion stream, so that the
// roughness draws of a design that varies nothing are those of its plain stream run.
std::uint64_t variateStreamSeed(std::uint64_t runStreamSeed, int rock);

} // namespace vexa::sim
