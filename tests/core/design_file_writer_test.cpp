// The design file writer: what it writes reads back as the design it was given, for the
// example design and for values that TOML could take for another type.
#include "app/runner/runner_design.h"
#include "io/design_file_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>

namespace vexa {
namespace {

namespace fs = std::filesystem;

class DesignFileWriterTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vexa-design-writer-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    DesignFile readBack(const DesignFile& design, const std::string& name)
    {
        const std::string path = (dir_ / name).string();
        EXPECT_TRUE(writeDesignFile(path, design, runner::designVocabulary()).ok());
        const DesignRead read = readDesignFile(path, runner::designVocabulary());
        EXPECT_TRUE(read.ok) << read.error;
        return read.design;
    }

    fs::path dir_;
};

auto entryKey(const DesignEntry& e)
{
    return std::tie(e.table, e.key, e.text);
}

void expectSameDesign(const DesignFile& a, const DesignFile& b)
{
    ASSERT_EQ(a.entries.size(), b.entries.size());
    for (size_t i = 0; i < a.entries.size(); ++i)
        EXPECT_EQ(entryKey(a.entries[i]), entryKey(b.entries[i])) << "entry " << i;
    ASSERT_EQ(a.barriers.size(), b.barriers.size());
    for (size_t i = 0; i < a.barriers.size(); ++i) {
        const Barrier& x = a.barriers[i];
        const Barrier& y = b.barriers[i];
        EXPECT_EQ(std::tie(x.kind, x.name, x.x, x.height, x.inclination, x.capacity,
                           x.normalCoefficient, x.tangentialCoefficient),
                  std::tie(y.kind, y.name, y.x, y.height, y.inclination, y.capacity,
                           y.normalCoefficient, y.tangentialCoefficient))
            << "barrier " << i;
    }
}

// Written in another folder, the slope's path still names the same file.
TEST_F(DesignFileWriterTest, ExampleDesignReadsBackFromAnotherFolder)
{
    const DesignRead example = readDesignFile(VEXA_EXAMPLES_DIR "/designs/road_cut_fence.toml",
                                              runner::designVocabulary());
    ASSERT_TRUE(example.ok) << example.error;
    ASSERT_EQ(example.design.barriers.size(), 2u);
    const DesignFile back = readBack(example.design, "copy.toml");
    expectSameDesign(example.design, back);
    const auto input = std::find_if(back.entries.begin(), back.entries.end(),
                                    [](const DesignEntry& e) { return e.key == "input"; });
    ASSERT_NE(input, back.entries.end());
    EXPECT_TRUE(fs::equivalent(input->text, VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat"));
}

TEST_F(DesignFileWriterTest, ValuesKeepTheirTextsAndBarriersTheirNumbers)
{
    DesignFile design;
    design.entries = {
        {"slope", "input", (dir_ / "slopes/a \"b\".dat").string(), 0},
        {"run", "rocks", "5000", 0},
        {"run", "vx", "0.1", 0},
        {"run", "vy", "-5", 0},
        {"run", "shape", "Spherical", 0},
        {"run", "diameter", "007", 0}, // not a TOML number: kept as typed
        {"run", "density", "1e3", 0},
        {"slope", "points", "150,300.5", 0},
        {"slope", "merge", "true", 0},
        {"title-block", "project", "Route 9 \\ \"cut\"\tB", 0},
        {"title-block", "site", "2024", 0},
    };
    Barrier fence{Barrier::Kind::Fence, "fence \"A\"", 150.25, 6, -12.5, 1.0 / 3, 0, 0};
    Barrier wall{Barrier::Kind::Wall, "wall", 170, 2, 0, 0, 0.35, 0.8};
    Barrier line{Barrier::Kind::Line, "road edge", 0.1 + 0.2};
    design.barriers = {fence, wall, line};

    const DesignFile back = readBack(design, "values.toml");
    // The reader gives the tables in the file's order: compare by table and key.
    auto sorted = [](std::vector<DesignEntry> e) {
        std::sort(e.begin(), e.end(),
                  [](const auto& a, const auto& b) { return entryKey(a) < entryKey(b); });
        return e;
    };
    DesignFile a = design, b = back;
    a.entries = sorted(a.entries);
    b.entries = sorted(b.entries);
    expectSameDesign(a, b);
}

} // namespace
} // namespace vexa
