// A barrier typed on the Barriers screen is refused as the design file refuses it: the
// same fields per kind, the same ranges and the same words.
#include "app/runner/runner_design.h"
#include "io/barrier_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace vexa {
namespace {

namespace fs = std::filesystem;

using Texts = std::map<std::string, std::string>;

BarrierTextsCheck check(const Texts& texts, Barrier& barrier)
{
    return barrierFromTexts(
        [&](const std::string& key) {
            const auto it = texts.find(key);
            return it == texts.end() ? std::string() : it->second;
        },
        barrier);
}

TEST(BarrierRules, RowsAreRefusedByKindAndRange)
{
    const Texts fence{
        {"name", "f"}, {"kind", "fence"}, {"x", "150"}, {"height", "6"}, {"capacity", "30000"}};
    struct Case
    {
        const char* what;
        Texts change;
        const char* key; // empty: accepted
        const char* problem;
    };
    const Case cases[] = {
        {"a fence as given", {}, "", ""},
        {"no kind", {{"kind", "net"}}, "kind", "give fence, wall or line"},
        {"no height", {{"height", ""}}, "height", "missing; give it a value"},
        {"a height of 0", {{"height", "0"}}, "height", "0 is outside a height above 0"},
        {"a text for X", {{"x", "12a"}}, "x", "a number is expected"},
        {"leaning too far",
         {{"inclination", "61"}},
         "inclination",
         "61 is outside -60 to 60 degrees"},
        {"a negative capacity", {{"capacity", "-1"}}, "capacity", "-1 is outside 0 and beyond"},
        {"a wall without coefficients", {{"kind", "wall"}}, "normal", "missing; give it a value"},
        {"a wall's normal above 1",
         {{"kind", "wall"}, {"normal", "1.5"}, {"tangential", "0.5"}},
         "normal",
         "1.5 is outside 0 to 1"},
        {"a line needs X only", {{"kind", "line"}, {"height", ""}, {"capacity", "x"}}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Texts texts = fence;
        for (const auto& [k, v] : c.change)
            texts[k] = v;
        Barrier b;
        const BarrierTextsCheck result = check(texts, b);
        EXPECT_EQ(result.ok, std::string(c.key).empty());
        EXPECT_EQ(result.key, c.key);
        EXPECT_EQ(result.problem, c.problem);
    }
    Barrier b;
    ASSERT_TRUE(check(fence, b).ok);
    EXPECT_EQ(b.kind, Barrier::Kind::Fence);
    EXPECT_EQ(b.height, 6);
    EXPECT_EQ(b.inclination, 0); // left empty: the default
    EXPECT_EQ(b.capacity, 30000);
}

// The design file gives the same problem after its place.
TEST(BarrierRules, DesignFileSaysTheSame)
{
    std::string pattern = (fs::temp_directory_path() / "vexa-barrier-rules-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path path = fs::path(pattern) / "d.toml";
    std::ofstream(path) << "[[barrier]]\nkind = \"wall\"\nx = 10\nheight = 2\nnormal = 1.5\n"
                           "tangential = 0.5\n";
    const DesignRead read = readDesignFile(path.string(), runner::designVocabulary());
    fs::remove_all(pattern);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "d.toml, line 5 (barrier.normal): 1.5 is outside 0 to 1");
}

} // namespace
} // namespace vexa
