// The profile import's readers and cleaning on small texts: what each accepts, and
// that every refusal names the file, the line or entity and the reason.
#include "import/csv_profile_reader.h"
#include "import/material_table.h"
#include "import/profile_cleaning.h"
#include "import/profile_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vexa {
namespace {

using ::testing::HasSubstr;

std::vector<std::pair<double, double>> xy(const ProfileReading& r)
{
    std::vector<std::pair<double, double>> points;
    for (const ProfilePoint& p : r.points)
        points.emplace_back(p.x, p.y);
    return points;
}

TEST(CsvProfile, ReadsHeaderSeparatorsQuotesAndMaterials)
{
    const ProfileReading r = readCsvProfile("\"X\";\"Y\";\"Material\"\r\n"
                                            "\r\n"
                                            "0;210;cut face\r\n"
                                            " 40 ; 190.5 \r\n"
                                            "\"1e2\";-3.25;\r\n",
                                            "p.csv");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(xy(r), (std::vector<std::pair<double, double>>{{0, 210}, {40, 190.5}, {100, -3.25}}));
    EXPECT_EQ(r.materialOf(r.points[0]), "cut face");
    EXPECT_EQ(r.materialOf(r.points[1]), "");
    EXPECT_EQ(r.whereOf(r.points[2]), "line 5");
}

TEST(CsvProfile, AByteOrderMarkDoesNotHideTheFirstPoint)
{
    const ProfileReading r = readCsvProfile("\xEF\xBB\xBF"
                                            "0,210\n40,190\n",
                                            "p.csv");
    EXPECT_EQ(xy(r), (std::vector<std::pair<double, double>>{{0, 210}, {40, 190}}));
}

TEST(CsvProfile, RefusesEachBadLineByFileLineAndReason)
{
    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "p.csv: holds no points"},
        {"x,y\n\n", "p.csv: holds no points"},
        {"0,1\n5,abc\n", "p.csv, line 2: Y is not a number: 'abc'"},
        {"0,1\n12abc,3\n", "p.csv, line 2: X is not a number: '12abc'"},
        {"0,1\n1,5,rock,extra\n", "p.csv, line 2: expected X,Y or X,Y,material, found 4 fields"},
        {"0,1\n7\n", "p.csv, line 2: expected X,Y or X,Y,material, found 1 field"},
        {"0,1\nnan,3\n", "p.csv, line 2: X is not a finite number: 'nan'"},
        {"0,1\n4,inf\n", "p.csv, line 2: Y is not a finite number: 'inf'"},
        {"0,1\n4,1e999\n", "p.csv, line 2: Y is not a finite number: '1e999'"},
        {"0,1\n4,\n", "p.csv, line 2: Y is missing"},
        // A decimal comma splits the field: the line then has too many fields.
        {"0,1\n1,5,2,5\n", "p.csv, line 2: expected X,Y or X,Y,material, found 4 fields"},
        // A header is only allowed first.
        {"0,1\nx,y\n", "p.csv, line 2: X is not a number: 'x'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ProfileReading r = readCsvProfile(c.text, "p.csv");
        EXPECT_FALSE(r.ok());
        EXPECT_THAT(r.error, HasSubstr(c.message));
    }
}

ProfileReading points(std::vector<std::pair<double, double>> list,
                      std::vector<std::string> materials = {})
{
    ProfileReading r;
    for (size_t i = 0; i < list.size(); ++i)
        r.points.push_back({list[i].first, list[i].second,
                            r.nameIndex(i < materials.size() ? materials[i] : std::string()), 0,
                            static_cast<std::uint32_t>(i + 1)});
    return r;
}

std::vector<std::string> notesOf(const ProfileReading& r)
{
    return r.notes.lines("p.csv");
}

CleaningOptions merging()
{
    CleaningOptions options;
    options.merge = true;
    return options;
}

TEST(ProfileCleaning, DecreasingXIsRefusedWithItsLine)
{
    const ProfileReading r = cleanProfile(points({{0, 10}, {5, 8}, {4, 6}}), "p.csv", {});
    EXPECT_EQ(r.error, "p.csv, line 3: X decreases from 5 to 4; a profile runs in increasing X");
    // A vertical step (same X) is a cell of its own, not a decrease, but the run cannot
    // follow a rock over it, so the user is told.
    const ProfileReading step = cleanProfile(points({{0, 10}, {5, 8}, {5, 2}}), "p.csv", {});
    EXPECT_EQ(step.points.size(), 3u);
    ASSERT_EQ(notesOf(step).size(), 1u);
    EXPECT_THAT(notesOf(step)[0],
                HasSubstr("p.csv, line 3: the cell from (5, 8) to (5, 2) is vertical"));
}

TEST(ProfileCleaning, RepeatedPointsAreDroppedAndReported)
{
    const ProfileReading r =
        cleanProfile(points({{0, 10}, {0, 10}, {5, 8}, {5, 8}, {5, 8}, {9, 1}}), "p.csv", {});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(xy(r), (std::vector<std::pair<double, double>>{{0, 10}, {5, 8}, {9, 1}}));
    ASSERT_EQ(notesOf(r).size(), 3u);
    EXPECT_EQ(notesOf(r)[0], "p.csv, line 2: repeats the point (0, 10) of line 1; dropped");
    EXPECT_THAT(notesOf(r)[2], HasSubstr("line 5: repeats the point (5, 8) of line 3"));
}

TEST(ProfileCleaning, CollinearCellsOfOneMaterialMergeOnlyWhenAsked)
{
    // 0-10-20 on one line (rock), 20-30 on it too but soil, then a bend.
    const auto profile = points({{0, 30}, {10, 20}, {20, 10}, {30, 0}, {40, 0}},
                                {"rock", "Rock", "soil", "soil", ""});
    const ProfileReading kept = cleanProfile(profile, "p.csv", {});
    EXPECT_EQ(kept.points.size(), 5u);
    EXPECT_TRUE(kept.notes.empty());

    const ProfileReading merged = cleanProfile(profile, "p.csv", merging());
    ASSERT_TRUE(merged.ok());
    EXPECT_EQ(xy(merged),
              (std::vector<std::pair<double, double>>{{0, 30}, {20, 10}, {30, 0}, {40, 0}}));
    ASSERT_EQ(notesOf(merged).size(), 1u);
    EXPECT_THAT(notesOf(merged)[0],
                HasSubstr("p.csv, line 2: the point (10, 20) lies on a straight"));

    // Straight but turning back (a vertical up then down) is no single cell.
    EXPECT_EQ(cleanProfile(points({{0, 0}, {0, 5}, {0, 3}}), "p.csv", merging()).points.size(), 3u);
}

TEST(ProfileCleaning, CellCountLimitAndTooFewPoints)
{
    ProfileReading many;
    for (int i = 0; i <= kMaxImportedCells + 1; ++i)
        many.points.push_back({double(i), double(i % 2), 0, 0, static_cast<std::uint32_t>(i + 1)});
    EXPECT_EQ(cleanProfile(many, "p.csv", {}).error,
              "p.csv: the profile makes 1000 cells; an input file holds at most 999; merging "
              "straight runs of one material (--merge) or simplifying the line (--simplify) makes "
              "fewer");
    many.points.pop_back();
    EXPECT_EQ(cleanProfile(many, "p.csv", {}).points.size(), 1000u);

    EXPECT_EQ(cleanProfile(points({{3, 3}, {3, 3}}), "p.csv", {}).error,
              "p.csv: a profile needs at least two different points, found 1");
}

TEST(MaterialTable, ReadsRowsAsFileNumbersAndRefusesBadOnes)
{
    const MaterialTableReading r =
        readMaterialTable("material;surface roughness;tangential coefficient;normal coefficient\n"
                          "Bare rock;0.50;0.90;0.30\n"
                          "asphalt;0;.95;4e-1\n",
                          "m.csv");
    ASSERT_TRUE(r.ok()) << r.error;
    const Material* rock = r.table.find("bare ROCK");
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->values.roughness, ".5");
    EXPECT_EQ(rock->values.tangential, ".9");
    EXPECT_EQ(r.table.find("asphalt")->values.normal, ".4");
    EXPECT_EQ(r.table.find("asphalt")->values.roughness, "0");

    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "m.csv: holds no materials"},
        {"rock,1,2\n", "m.csv, line 1: expected material,surface roughness,tangential "
                       "coefficient,normal coefficient, found 3 fields"},
        {"rock,1,.9,x\n", "m.csv, line 1: normal coefficient is not a number: 'x'"},
        {"rock,nan,.9,.3\n", "m.csv, line 1: surface roughness is not a finite number: 'nan'"},
        {"rock,1,.9,.3\nROCK,2,.8,.2\n", "m.csv, line 2: material 'ROCK' is named twice"},
        {"x,1,.9,.3\n,1,.9,.3\n", "m.csv, line 2: the material has no name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_THAT(readMaterialTable(c.text, "m.csv").error, HasSubstr(c.message));
    }
}

TEST(MaterialTable, UnnamedCellsTakeGivenValuesElseTheDefaultRow)
{
    const MaterialTable table =
        readMaterialTable("default,1,.8,.3\nrock,.5,.9,.3\n", "m.csv").table;
    const SurfaceTexts fromRow = valuesForUnnamedCells({}, &table);
    EXPECT_EQ(fromRow.roughness, "1");
    EXPECT_EQ(fromRow.normal, ".3");
    const SurfaceTexts mixed = valuesForUnnamedCells({std::string("2.5"), {}, {}}, &table);
    EXPECT_EQ(mixed.roughness, "2.5");
    EXPECT_EQ(mixed.tangential, ".8");
    const SurfaceTexts none = valuesForUnnamedCells({}, nullptr);
    EXPECT_EQ(none.roughness, "");
}

TEST(ProfileImport, CellsGetTheirMaterialsTextsAndAnUnknownMaterialIsRefused)
{
    const MaterialTable table = readMaterialTable("rock,.5,.9,.3\n", "m.csv").table;
    ProfileImportRequest request;
    request.profilePath = "p.csv";
    request.wholeImport = {std::string("1"), std::string(".8"), std::string(".2")};
    const ProfileImport imported =
        importProfileBytes("0,210.25,rock\n40,190\n55,150\n", request, &table);
    ASSERT_TRUE(imported.ok()) << imported.error;
    ASSERT_EQ(imported.cells.size(), 2u);
    EXPECT_EQ(imported.cells[0], (CellTexts{".5", ".9", ".3", "0", "210.25", "40", "190"}));
    EXPECT_EQ(imported.cells[1], (CellTexts{"1", ".8", ".2", "40", "190", "55", "150"}));

    EXPECT_EQ(importProfileBytes("0,1\n4,2,gravel\n5,0\n", request, &table).error,
              "p.csv, line 2: material 'gravel' is not in the material table m.csv");
    EXPECT_EQ(importProfileBytes("0,1,gravel\n4,2\n", request, nullptr).error,
              "p.csv, line 1: material 'gravel' is not in a material table (none was given)");
}

TEST(ProfileImport, FilesOverTheLimitAreRefusedBeforeReading)
{
    const std::string path = std::string(VEXA_BINARY_DIR) + "/oversized_profile.csv";
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fseek(f, static_cast<long>(kMaxProfileCsvBytes), SEEK_SET), 0);
        std::fputc('\n', f);
        std::fclose(f);
    }
    ProfileImportRequest request;
    request.profilePath = path;
    EXPECT_THAT(importProfile(request).error,
                HasSubstr(path + ": 1048577 bytes, more than the 1048576"));
    std::remove(path.c_str());
    request.profilePath = path + ".missing";
    EXPECT_EQ(importProfile(request).error, path + ".missing: File Not Found");
    // A device would be read for ever, a folder cannot be.
    for (const char* notAFile : {"/dev/zero", "/tmp"}) {
        request.profilePath = notAFile;
        EXPECT_EQ(importProfile(request).error, std::string(notAFile) + ": is not a file");
    }
    request.profilePath = "p.csv";
    request.materialsPath = "/dev/zero";
    EXPECT_EQ(importProfile(request).error, "/dev/zero: is not a file");
}

} // namespace
} // namespace vexa
