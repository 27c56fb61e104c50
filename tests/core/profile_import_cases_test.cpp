// The profile import on sections drawn by an independent writer (ezdxf, see
// tests/data/import/dxf/make_fixtures.py) the way CAD users draw them, and on survey
// exports: the cells each gives, and the note that says what was done.
#include "import/profile_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

namespace vexa {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string kDxf = VEXA_TEST_DATA_DIR "/import/dxf/";

struct Cell
{
    double beginX, beginY, endX, endY;
    std::string roughness; // the material table: ROCK .5, TALUS 2, SOIL 3, default 1
};

std::vector<Cell> cellsOf(const ProfileImport& imported)
{
    std::vector<Cell> cells;
    for (const CellTexts& c : imported.cells)
        cells.push_back({std::stod(c[ColBeginX]), std::stod(c[ColBeginY]), std::stod(c[ColEndX]),
                         std::stod(c[ColEndY]), c[ColRoughness]});
    return cells;
}

ProfileImportRequest drawn(const std::string& name)
{
    ProfileImportRequest request;
    request.profilePath = kDxf + name;
    request.materialsPath = kDxf + "materials.csv";
    return request;
}

void expectCells(const ProfileImport& imported, const std::vector<Cell>& expected)
{
    ASSERT_TRUE(imported.ok()) << imported.error;
    const std::vector<Cell> cells = cellsOf(imported);
    ASSERT_EQ(cells.size(), expected.size());
    for (size_t k = 0; k < cells.size(); ++k) {
        SCOPED_TRACE("cell " + std::to_string(k + 1));
        EXPECT_NEAR(cells[k].beginX, expected[k].beginX, 1e-9);
        EXPECT_NEAR(cells[k].beginY, expected[k].beginY, 1e-9);
        EXPECT_NEAR(cells[k].endX, expected[k].endX, 1e-9);
        EXPECT_NEAR(cells[k].endY, expected[k].endY, 1e-9);
        EXPECT_EQ(cells[k].roughness, expected[k].roughness);
    }
}

// One row per way of drawing a section: what the import builds and the note it gives.
TEST(ProfileImportCases, SectionsAsDrawnInCad)
{
    const auto with = [](const std::string& name, auto change) {
        ProfileImportRequest request = drawn(name);
        change(request);
        return request;
    };
    const auto asIs = [](ProfileImportRequest&) {};
    const double ft = 1 / 0.3048;
    const struct
    {
        const char* what;
        ProfileImportRequest request;
        std::vector<Cell> cells;
        std::string units;
        std::string note;
    } cases[] = {
        {"the layer names the material",
         with("layer_material.dxf", asIs),
         {{0, 60, 10, 40, ".5"}, {10, 40, 25, 20, ".5"}, {25, 20, 40, 18, ".5"}},
         "",
         "layer_material.dxf, LWPOLYLINE (layer \"ROCK\", handle 33): cells 1-3 on ROCK"},
        {"a vertex on another layer begins a cell of that material",
         with("vertex_layer.dxf", asIs),
         {{0, 60, 10, 40, ".5"}, {10, 40, 25, 20, ".5"}, {25, 20, 40, 18, "3"}},
         "",
         "vertex_layer.dxf, POLYLINE (layer \"ROCK\", handle 33): cells 1-3 on ROCK, SOIL"},
        {"metres taken as Metric when no units are chosen",
         with("metres.dxf", asIs),
         {{0, 30, 12, 18, ".5"}, {12, 18, 30, 6, ".5"}},
         "Metric",
         "metres.dxf: the drawing is in metres ($INSUNITS 6); taken as metres (Metric units, "
         "from the drawing)"},
        {"metres converted to feet for U.S. units",
         with("metres.dxf", [](ProfileImportRequest& r) { r.dxf.units = "U.S."; }),
         {{0, 30 * ft, 12 * ft, 18 * ft, ".5"}, {12 * ft, 18 * ft, 30 * ft, 6 * ft, ".5"}},
         "U.S.",
         "metres.dxf: the drawing is in metres ($INSUNITS 6); converted to feet for U.S. units"},
        {"drawn right to left: a note without --reverse",
         with("right_to_left.dxf", asIs),
         {{0, 5, 20, 8, ".5"}, {20, 8, 35, 30, ".5"}, {35, 30, 50, 60, ".5"}},
         "",
         "right_to_left.dxf: the section rises towards increasing X, while rocks fall towards "
         "increasing X; if it was drawn right to left, --reverse mirrors it"},
        {"drawn right to left: mirrored with --reverse",
         with("right_to_left.dxf", [](ProfileImportRequest& r) { r.placement.reverse = true; }),
         {{0, 60, 15, 30, ".5"}, {15, 30, 30, 8, ".5"}, {30, 8, 50, 5, ".5"}},
         "",
         "right_to_left.dxf: mirrored (--reverse): X becomes -X, so that rocks fall towards "
         "increasing X"},
        {"centre-line offsets shifted to start at 0",
         with("offsets.dxf", asIs),
         {{0, 50, 15, 35, ".5"}, {15, 35, 30, 12, ".5"}, {30, 12, 50, 10, ".5"}},
         "",
         "offsets.dxf: the section starts at X = -20 (LWPOLYLINE (layer \"ROCK\", handle 33), "
         "vertex 1); every X shifted by 20 so that it starts at 0 (--shift-x sets another "
         "shift)"},
        {"an explicit shift",
         with("offsets.dxf", [](ProfileImportRequest& r) { r.placement.shiftX = 25; }),
         {{5, 50, 20, 35, ".5"}, {20, 35, 35, 12, ".5"}, {35, 12, 55, 10, ".5"}},
         "",
         "offsets.dxf: every X shifted by 25 (--shift-x)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProfileImport imported = importProfile(c.request);
        expectCells(imported, c.cells);
        EXPECT_EQ(imported.unitSystem, c.units);
        EXPECT_THAT(imported.notes, Contains(kDxf + c.note));
    }
}

TEST(ProfileImportCases, FivePiecesOnThreeLayersJoinWithTheirMaterials)
{
    const ProfileImport imported = importProfile(drawn("five_pieces.dxf"));
    // The LINE and one LWPOLYLINE are drawn backwards, one end is 0.004 short.
    expectCells(imported, {{0, 80, 8, 70, ".5"},
                           {8, 70, 15, 55, ".5"},
                           {15, 55, 30, 35, ".5"},
                           {30, 35, 42, 28, "2"},
                           {42, 28, 50, 25, "2"},
                           {50, 25, 65, 20.5, "2"},
                           {65, 20.5, 80, 20, "3"},
                           {80, 20, 95, 21, "3"}});
    const std::string file = kDxf + "five_pieces.dxf";
    EXPECT_THAT(imported.notes,
                Contains(file + ": 5 of 7 drawn pieces joined end to end into the section"));
    EXPECT_THAT(imported.notes, Contains(file + ", LWPOLYLINE (layer \"NOTES\", handle 3C): left "
                                                "out: does not meet the ends of the section "
                                                "within the gap of 0.01 ft"));
    EXPECT_THAT(imported.notes, Contains(file + ", LWPOLYLINE (layer \"SOIL\", handle 3D): left "
                                                "out: is closed; a slope profile is an open line"));
    EXPECT_THAT(imported.notes, Contains(HasSubstr("the gap of 0.004 between POLYLINE (layer "
                                                   "\"TALUS\", handle 35), vertex 3 and")));
    EXPECT_THAT(imported.notes,
                Contains(file + ", LINE (layer \"ROCK\", handle 34): cell 3 on ROCK"));
    EXPECT_THAT(imported.notes, Not(Contains(HasSubstr("not in the material table"))));

    // The chosen layers only: ROCK's two pieces.
    ProfileImportRequest rock = drawn("five_pieces.dxf");
    rock.dxf.layers = {"ro*"};
    EXPECT_EQ(importProfile(rock).cells.size(), 3u);
    // Without a gap the short end stays apart: the longer run is the section.
    ProfileImportRequest exact = drawn("five_pieces.dxf");
    exact.dxf.gap = 0;
    const ProfileImport apart = importProfile(exact);
    ASSERT_TRUE(apart.ok()) << apart.error;
    EXPECT_EQ(apart.cells.size(), 5u);

    // Layers the table does not have are said, and their cells take the unnamed values.
    ProfileImportRequest noTable = drawn("five_pieces.dxf");
    noTable.materialsPath.clear();
    noTable.wholeImport = {std::string("1"), std::string(".8"), std::string(".3")};
    const ProfileImport plain = importProfile(noTable);
    ASSERT_TRUE(plain.ok()) << plain.error;
    EXPECT_EQ(plain.cells[7][ColRoughness], "1");
}

TEST(ProfileImportCases, ArcsBecomeSegmentsWithinTheSag)
{
    const ProfileImport imported = importProfile(drawn("arcs.dxf"));
    ASSERT_TRUE(imported.ok()) << imported.error;
    const std::vector<Cell> cells = cellsOf(imported);
    // The rounded crest: a quarter circle about (10, 30) from (10, 40) to (20, 30).
    // The ditch: a half circle about (32, 10) down to (32, 8).
    double lowest = 1e9;
    size_t crestCells = 0, ditchCells = 0;
    for (const Cell& c : cells) {
        const double mx = (c.beginX + c.endX) / 2, my = (c.beginY + c.endY) / 2;
        if (c.beginX >= 10 && c.endX <= 20) {
            ++crestCells;
            EXPECT_NEAR(std::hypot(c.beginX - 10, c.beginY - 30), 10, 1e-9);
            EXPECT_LE(10 - std::hypot(mx - 10, my - 30), 0.1);
        }
        if (c.beginX >= 30 && c.endX <= 34) {
            ++ditchCells;
            EXPECT_EQ(c.roughness, "3");
            EXPECT_LE(2 - std::hypot(mx - 32, my - 10), 0.1);
        }
        lowest = std::min(lowest, c.endY);
    }
    EXPECT_GE(crestCells, 4u);
    EXPECT_GE(ditchCells, 4u);
    EXPECT_NEAR(lowest, 8, 0.1);
    EXPECT_THAT(imported.notes,
                Contains(HasSubstr("ARC (layer \"SOIL\", handle 34), vertex 1: the arc that "
                                   "starts here becomes")));

    // A finer sag gives more segments.
    ProfileImportRequest fine = drawn("arcs.dxf");
    fine.dxf.arcSag = 0.01;
    EXPECT_GT(importProfile(fine).cells.size(), cells.size() + 10);
}

TEST(ProfileImportCases, RefusalsNameTheValueAndThePoint)
{
    ProfileImportRequest shifted = drawn("offsets.dxf");
    shifted.placement.shiftX = 10;
    EXPECT_EQ(importProfile(shifted).error,
              kDxf + "offsets.dxf, LWPOLYLINE (layer \"ROCK\", handle 33), vertex 1: X is -10 "
                     "after the shift of 10; a section lies at X = 0 or right of it (--shift-x "
                     "moves it)");

    // Mirrored, the unknown material is the last cell's: a refusal still gives no cells.
    ProfileImportRequest mirrored;
    mirrored.profilePath = "p.csv";
    mirrored.placement.reverse = true;
    mirrored.wholeImport = {std::string("1"), std::string(".8"), std::string(".3")};
    const MaterialTable table = readMaterialTable("rock,.5,.9,.3\n", "m.csv").table;
    const ProfileImport refused =
        importProfileBytes("0,50\n10,40,gravel\n20,30\n", mirrored, &table);
    EXPECT_EQ(refused.error, "p.csv, line 2: material 'gravel' is not in the material table m.csv");
    EXPECT_TRUE(refused.cells.empty());
}

// The check before a material table is asked for: the import's road up to the cells,
// so it counts what the import makes and refuses what it refuses.
TEST(ProfileImportCases, TheCheckCountsAndRefusesAsTheImportDoes)
{
    ProfileImportRequest layers = drawn("five_pieces.dxf");
    layers.materialsPath.clear(); // the check reads no table, and the layers need none
    const ProfileImport checked = checkProfile(layers);
    ASSERT_TRUE(checked.ok()) << checked.error;
    EXPECT_EQ(checked.cells.size(), importProfile(drawn("five_pieces.dxf")).cells.size());
    ProfileImportRequest metres = drawn("metres.dxf");
    metres.materialsPath.clear();
    EXPECT_EQ(checkProfile(metres).unitSystem, importProfile(metres).unitSystem);

    ProfileImportRequest shifted = drawn("offsets.dxf");
    shifted.placement.shiftX = 10;
    EXPECT_EQ(checkProfile(shifted).error, importProfile(shifted).error);
    EXPECT_FALSE(checkProfile(shifted).mergeWouldHelp);

    // Too many cells: merging is suggested only when neither it nor simplifying was asked.
    const auto write = [](const std::string& name, double wiggle) {
        const std::string path = (std::filesystem::temp_directory_path() / name).string();
        std::ofstream csv(path);
        for (int i = 0; i <= 1200; ++i)
            csv << i << ',' << 1300 - i + (i % 2) * wiggle << '\n';
        return path;
    };
    ProfileImportRequest straight;
    straight.profilePath = write("vexa_check_straight.csv", 0);
    const ProfileImport tooMany = checkProfile(straight);
    EXPECT_THAT(tooMany.error, HasSubstr("the profile makes 1200 cells"));
    EXPECT_TRUE(tooMany.mergeWouldHelp);
    EXPECT_TRUE(tooMany.cells.empty());
    straight.cleaning.merge = true;
    EXPECT_EQ(checkProfile(straight).cells.size(), 1u);
    ProfileImportRequest noisy;
    noisy.profilePath = write("vexa_check_noisy.csv", 0.5);
    noisy.cleaning.simplify = 0.01; // finer than the noise: still every cell
    const ProfileImport stillTooMany = checkProfile(noisy);
    EXPECT_THAT(stillTooMany.error, HasSubstr("a larger --simplify tolerance makes fewer"));
    EXPECT_FALSE(stillTooMany.mergeWouldHelp);
    std::filesystem::remove(straight.profilePath);
    std::filesystem::remove(noisy.profilePath);
}

} // namespace
} // namespace vexa
