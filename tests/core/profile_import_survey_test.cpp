// Survey points as instruments export them: chosen columns, total-station layouts,
// points that step back, and a noisy dense survey simplified back to its section.
#include "import/profile_import.h"
#include "import/profile_simplify.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace vexa {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using Points = std::vector<std::pair<double, double>>;

ProfileImport imported(const std::string& csv, const std::string& columns = "",
                       bool monotone = false)
{
    ProfileImportRequest request;
    request.profilePath = "s.csv";
    if (!columns.empty()) {
        std::string error;
        EXPECT_TRUE(parseCsvColumns(columns, request.columns, error)) << error;
    }
    request.cleaning.monotone = monotone;
    request.wholeImport = {std::string("1"), std::string(".8"), std::string(".3")};
    const MaterialTable table = readMaterialTable("rock,.5,.9,.35\n", "m.csv").table;
    return importProfileBytes(csv, request, &table);
}

Points pointsOf(const ProfileImport& i)
{
    Points points;
    for (const CellTexts& c : i.cells) {
        if (points.empty())
            points.emplace_back(std::stod(c[ColBeginX]), std::stod(c[ColBeginY]));
        points.emplace_back(std::stod(c[ColEndX]), std::stod(c[ColEndY]));
    }
    return points;
}

TEST(SurveyImport, ColumnsByPositionOrHeaderName)
{
    const std::string csv = "Point,Station,Elevation,Code\n"
                            "1,0,50,rock\n2,10,40,\n3,25,20,rock\n";
    for (const char* columns : {"2,3,4", "station,ELEVATION,code", "Station,3,Code"}) {
        SCOPED_TRACE(columns);
        const ProfileImport i = imported(csv, columns);
        ASSERT_TRUE(i.ok()) << i.error;
        EXPECT_EQ(pointsOf(i), (Points{{0, 50}, {10, 40}, {25, 20}}));
        EXPECT_EQ(i.cells[0][ColRoughness], ".5");
        EXPECT_EQ(i.cells[1][ColRoughness], "1");
    }
    EXPECT_EQ(imported(csv, "2,Height").error,
              "s.csv, line 1: no column named 'Height' (the header names: Point, Station, "
              "Elevation, Code)");
    EXPECT_EQ(imported("1,0,50\n", "Station,3").error,
              "s.csv, line 1: no column named 'Station' (the header names: 1, 0, 50)");
    EXPECT_EQ(imported(csv, "2,5").error,
              "s.csv, line 2: expected at least 5 fields, found 4 fields");
    EXPECT_EQ(imported(csv, "2,4").error, "s.csv, line 2: Y is not a number: 'rock'");
    CsvColumns columns;
    std::string error;
    EXPECT_FALSE(parseCsvColumns("2", columns, error));
    EXPECT_EQ(error, "--columns takes X,Y[,MATERIAL] (positions from 1 or header names), PNEZD "
                     "or PENZD, not '2'");
}

TEST(SurveyImport, TotalStationExportsRunAlongThePoints)
{
    // A 3-4-5 step in plan each time: X advances by 5 per point.
    const std::string pnezd = "P,N,E,Z,D\n"
                              "101,5000,2000,120.5,TOP\n"
                              "102,5003,2004,110,rock\n"
                              "103,5006,2008,100.25,TOE\n";
    const ProfileImport i = imported(pnezd, "PNEZD");
    ASSERT_TRUE(i.ok()) << i.error;
    EXPECT_EQ(pointsOf(i), (Points{{0, 120.5}, {5, 110}, {10, 100.25}}));
    EXPECT_EQ(i.cells[0][ColRoughness], "1");
    EXPECT_EQ(i.cells[1][ColRoughness], ".5");
    EXPECT_THAT(i.notes, Contains("s.csv: descriptions not in the material table (their cells "
                                  "take the values of cells without a material): TOP"));
    // PENZD swaps the plan columns, which changes nothing along the line; no header.
    const ProfileImport e = imported("1,2000,5000,120.5\n2,2004,5003,110\n", "penzd");
    ASSERT_TRUE(e.ok()) << e.error;
    EXPECT_EQ(pointsOf(e), (Points{{0, 120.5}, {5, 110}}));
    EXPECT_EQ(imported("1,5000,2000\n", "PNEZD").error,
              "s.csv, line 1: expected point,northing,easting,elevation[,description], found 3 "
              "fields");
    EXPECT_EQ(imported("1,5000,2000,1\n2,5001,x,2\n", "PNEZD").error,
              "s.csv, line 2: the easting is not a number: 'x'");
}

TEST(SurveyImport, PointsSteppingBackAreRefusedOrDroppedWhenAsked)
{
    const std::string csv = "0,50\n10,40\n8,41\n20,30\n19,31\n18,32\n30,20\n";
    EXPECT_EQ(imported(csv).error,
              "s.csv, line 3: X decreases from 10 to 8; a profile runs in increasing X");
    const ProfileImport dropped = imported(csv, "", true);
    ASSERT_TRUE(dropped.ok()) << dropped.error;
    EXPECT_EQ(pointsOf(dropped), (Points{{0, 50}, {10, 40}, {20, 30}, {30, 20}}));
    EXPECT_THAT(dropped.notes, Contains("s.csv, line 3: X decreases from 10 to 8; the point (8, "
                                        "41) is dropped"));
    EXPECT_THAT(dropped.notes, Contains(HasSubstr("s.csv, line 6: X decreases from 20 to 18")));
}

// The ditch section of six cells, and a survey of it: 400 points with up to 5 cm of
// noise.
const Points kDitch{{0, 100}, {60, 20}, {80, 10}, {85, 0}, {90, 0}, {95, 5}, {140, 5}};

double distanceToDitch(double x, double y)
{
    double best = 1e9;
    for (size_t k = 1; k < kDitch.size(); ++k) {
        const ProfilePoint a{kDitch[k - 1].first, kDitch[k - 1].second};
        const ProfilePoint b{kDitch[k].first, kDitch[k].second};
        best = std::min(best, distanceToSegment({x, y}, a, b));
    }
    return best;
}

std::string noisySurvey(double noise)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> offset(-noise, noise);
    std::string csv = "x,y\n";
    for (int i = 0; i < 400; ++i) {
        const double x = 140.0 * i / 399;
        size_t k = 1;
        while (k + 1 < kDitch.size() && kDitch[k].first < x)
            ++k;
        const auto [x0, y0] = kDitch[k - 1];
        const auto [x1, y1] = kDitch[k];
        const double y =
            y0 + (y1 - y0) * (x - x0) / (x1 - x0) + (i == 0 || i == 399 ? 0 : offset(random));
        csv += std::to_string(x) + "," + std::to_string(y) + "\n";
    }
    return csv;
}

TEST(SurveyImport, SimplifyingANoisySurveyGivesBackItsSectionWithinTheTolerance)
{
    const double noise = 0.05, tolerance = 0.25;
    ProfileImportRequest request;
    request.profilePath = "s.csv";
    request.cleaning.simplify = tolerance;
    request.wholeImport = {std::string("1"), std::string(".8"), std::string(".3")};
    const ProfileImport i = importProfileBytes(noisySurvey(noise), request, nullptr);
    ASSERT_TRUE(i.ok()) << i.error;
    const Points points = pointsOf(i);
    EXPECT_GE(points.size(), kDitch.size());
    EXPECT_LE(points.size(), 2 * kDitch.size());
    // Along every simplified cell, the line stays within the tolerance and the noise of
    // the clean section.
    for (size_t k = 1; k < points.size(); ++k)
        for (int s = 0; s <= 20; ++s) {
            const double t = s / 20.0;
            const double x = points[k - 1].first + t * (points[k].first - points[k - 1].first);
            const double y = points[k - 1].second + t * (points[k].second - points[k - 1].second);
            EXPECT_LE(distanceToDitch(x, y), tolerance + noise) << "at (" << x << ", " << y << ")";
        }
    // Each corner of the section is kept within the tolerance.
    for (const auto& [cx, cy] : kDitch) {
        double nearest = 1e9;
        for (const auto& [x, y] : points)
            nearest = std::min(nearest, std::hypot(x - cx, y - cy));
        EXPECT_LE(nearest, 2 * (tolerance + noise)) << "corner (" << cx << ", " << cy << ")";
    }
    ASSERT_THAT(i.notes, Contains(HasSubstr("s.csv: simplified within 0.25: 399 cells before, " +
                                            std::to_string(points.size() - 1) +
                                            " after; the largest deviation is ")));
}

TEST(SurveyImport, SimplifyingKeepsEveryMaterialChange)
{
    ProfileImportRequest request;
    request.profilePath = "s.csv";
    request.cleaning.simplify = 100;
    request.wholeImport = {std::string("1"), std::string(".8"), std::string(".3")};
    const MaterialTable table = readMaterialTable("rock,.5,.9,.35\n", "m.csv").table;
    const ProfileImport i =
        importProfileBytes("0,50\n10,40\n20,31,rock\n30,20,rock\n40,10\n50,0\n", request, &table);
    ASSERT_TRUE(i.ok()) << i.error;
    EXPECT_EQ(pointsOf(i), (Points{{0, 50}, {20, 31}, {40, 10}, {50, 0}}));
    EXPECT_EQ(i.cells[1][ColRoughness], ".5");
}

} // namespace
} // namespace vexa
