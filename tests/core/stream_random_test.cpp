// The 64-bit generator against its authors' published outputs, and the stream derivation:
// every key and rock its own stream, and the draws in [0, 1).
#include "sim/stream_random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace vexa::sim {
namespace {

TEST(StreamRandom, Xoshiro256StarStarGivesThePublishedOutputs)
{
    // The reference outputs of xoshiro256** from the state {1, 2, 3, 4}.
    Xoshiro256StarStar generator({1, 2, 3, 4});
    const std::uint64_t expected[] = {11520u,
                                      0u,
                                      1509978240u,
                                      1215971899390074240u,
                                      1216172134540287360u,
                                      607988272756665600u,
                                      16172922978634559625u,
                                      8476171486693032832u,
                                      10595114339597558777u,
                                      2904607092377533576u};
    for (std::uint64_t value : expected)
        EXPECT_EQ(generator.next(), value);
}

TEST(StreamRandom, SplitMix64GivesThePublishedOutputs)
{
    SplitMix64 generator(1234567);
    const std::uint64_t expected[] = {6457827717110365317u, 3203168211198807973u,
                                      9817491932198370423u, 4593380528125082431u,
                                      16408922859458223821u};
    for (std::uint64_t value : expected)
        EXPECT_EQ(generator.next(), value);
}

TEST(StreamRandom, SeedingFillsTheStateWithSplitMix64Outputs)
{
    SplitMix64 fill(1234567);
    const Xoshiro256StarStar::State state{fill.next(), fill.next(), fill.next(), fill.next()};
    EXPECT_EQ(Xoshiro256StarStar::fromSeed(1234567).state(), state);
}

TEST(StreamRandom, EveryKeyAndRockHasItsOwnStream)
{
    // Neighbouring seeds, variants, replicates and rocks, and the fields swapped.
    const StreamKey keys[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0},
                              {1, 0, 1}, {0, 1, 1}, {2, 3, 4}, {4, 3, 2}, {327680, 35, 9}};
    std::set<std::uint64_t> seeds;
    std::set<std::vector<float>> firstDraws;
    for (const StreamKey& key : keys) {
        const std::uint64_t run = streamSeed(key);
        EXPECT_EQ(run, streamSeed(key)); // a pure function of the key
        for (int rock = 1; rock <= 50; ++rock) {
            seeds.insert(rockStreamSeed(run, rock));
            StreamRandom random;
            random.startRock(run, rock);
            std::vector<float> draws;
            for (int i = 0; i < 4; ++i)
                draws.push_back(random.next());
            firstDraws.insert(draws);
        }
    }
    EXPECT_EQ(seeds.size(), std::size(keys) * 50);
    EXPECT_EQ(firstDraws.size(), std::size(keys) * 50);
}

TEST(StreamRandom, DrawsAreTwentyFourBitFractionsInTheUnitInterval)
{
    StreamRandom random;
    random.startRock(streamSeed({7, 1, 2}), 3);
    double sum = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        const float u = random.next();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        // u * 2^24 is whole: the draw is exact in single precision.
        const float scaled = u * 16777216.0f;
        ASSERT_EQ(scaled, static_cast<float>(static_cast<std::uint32_t>(scaled)));
        sum += u;
    }
    EXPECT_NEAR(sum / n, 0.5, 0.005);
}

} // namespace
} // namespace vexa::sim
