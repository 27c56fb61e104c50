// The validity rules of the slope project, one table of cases per rule family.
#include "model/slope_rules.h"

#include <gtest/gtest.h>

using namespace vexa;

namespace {

InputSpecifications points(const char* p1, const char* p2, const char* p3)
{
    InputSpecifications spec;
    spec.analysisPointX[0] = p1;
    spec.analysisPointX[1] = p2;
    spec.analysisPointX[2] = p3;
    return spec;
}

std::vector<SlopeCell> risingTwoCells()
{
    std::vector<SlopeCell> cells(4);
    cells[1] = {0.5, 0.9, 0.8, 0, 120, 50, 90};
    cells[2] = {0.3, 0.85, 0.75, 50, 95, 120, 130}; // rises above cell 1
    return cells;
}

} // namespace

TEST(SlopeRules, SpecificationTexts)
{
    EXPECT_TRUE(isAcceptedUnitsText("u.s."));
    EXPECT_FALSE(isAcceptedUnitsText("US"));
    for (const char* good : {"1", "2", "1e2", "999", "3abc"})
        EXPECT_TRUE(isValidNumberOfCells(good)) << good;
    for (const char* bad : {"2.5", "0", "-1", "", "abc", ".5", "1E+999"})
        EXPECT_FALSE(isValidNumberOfCells(bad)) << bad;
    for (const char* good : {"", "0", "12.5"})
        EXPECT_TRUE(isValidOptionalPoint(good)) << good;
    for (const char* bad : {"0.0", "00", "-1", " ", "x"})
        EXPECT_FALSE(isValidOptionalPoint(bad)) << '"' << bad << '"';

    const struct
    {
        const char* text;
        int count;
    } counts[] = {{"3", 3},     {"1e2", 100}, {"2.5", 2},    {"3.5", 4},
                  {"2.6", 3},   {"", 0},      {"-2", 0},     {"32767", 32767},
                  {"32768", 0}, {"1e300", 0}, {"1E+999", 0}, {"-1E+999", 0}};
    for (const auto& c : counts)
        EXPECT_EQ(wholeCellCount(c.text), c.count) << c.text;
}

TEST(SlopeRules, AnalysisPointOrder)
{
    struct Case
    {
        const char *p1, *p2, *p3;
        bool after1, with2, after2;
    };
    const Case cases[] = {
        {"25", "", "", true, true, true},
        {"25", "50", "75", true, true, true},
        {"25", "25", "", false, true, true},
        {"25", "0", "", true, true, true}, // "0" is absent for the ordering checks
        {"25", "", "75", true, false, false},
        {"25", "0", "75", true, false, false},
        {"25", "50", "50", true, true, false},
        {"25", "50", "0", true, true, true},
    };
    for (const Case& c : cases) {
        const InputSpecifications spec = points(c.p1, c.p2, c.p3);
        EXPECT_EQ(isPoint2AfterPoint1(spec), c.after1) << c.p2 << " " << c.p3;
        EXPECT_EQ(isPoint3WithPoint2(spec), c.with2) << c.p2 << " " << c.p3;
        EXPECT_EQ(isPoint3AfterPoint2(spec), c.after2) << c.p2 << " " << c.p3;
    }
}

TEST(SlopeRules, StartingZoneAndCells)
{
    InputSpecifications spec;
    spec.initialYBase = "100";
    spec.initialYTop = "110";
    EXPECT_TRUE(isStartingZoneOrdered(spec));
    spec.initialYBase = "110.5";
    EXPECT_FALSE(isStartingZoneOrdered(spec));

    EXPECT_TRUE(isCoefficientInRange(0));
    EXPECT_TRUE(isCoefficientInRange(1));
    EXPECT_FALSE(isCoefficientInRange(1.0001));

    std::vector<SlopeCell> cells = risingTwoCells();
    EXPECT_TRUE(doesCellBeginWherePreviousEnds(cells, 2));
    cells[2].beginX = 50.001;
    EXPECT_FALSE(doesCellBeginWherePreviousEnds(cells, 2));
    EXPECT_TRUE(isCellEndXAtLeastBeginX({0, 0, 0, 5, 0, 5, 0}));
    EXPECT_FALSE(isCellEndXAtLeastBeginX({0, 0, 0, 5, 0, 4.9, 0}));
}

TEST(SlopeRules, SlopeRangeAndLastCell)
{
    const std::vector<SlopeCell> cells = risingTwoCells();
    const SlopeXRange range = slopeXRange(cells, 2);
    EXPECT_EQ(range.begin, 0);
    EXPECT_EQ(range.end, 120);
    EXPECT_TRUE(areAnalysisPointsOnSlope(points("0", "120", ""), range));
    EXPECT_FALSE(areAnalysisPointsOnSlope(points("25", "120.5", ""), range));

    // A point 2 of "0" is absent for the order but still tested as 0 against the range.
    std::vector<SlopeCell> later = cells;
    later[1].beginX = 10;
    EXPECT_FALSE(areAnalysisPointsOnSlope(points("25", "0", ""), slopeXRange(later, 2)));
    EXPECT_TRUE(areAnalysisPointsOnSlope(points("25", "", ""), slopeXRange(later, 2)));

    // Single precision: 1234.5678 and 1234.56776 are the same float.
    SlopeCell last = cells[2];
    last.beginY = 1234.5678f;
    InputSpecifications spec;
    spec.initialYBase = "1234.56776";
    EXPECT_TRUE(isStartingZoneAboveLastCell(spec, last));
    spec.initialYBase = "1234.5676";
    EXPECT_FALSE(isStartingZoneAboveLastCell(spec, last));
}

TEST(SlopeRules, OpenedCountAndCellNumbers)
{
    EXPECT_TRUE(isCellCountNotDecreased("5", 5));
    EXPECT_TRUE(isCellCountNotDecreased("6", 5));
    EXPECT_FALSE(isCellCountNotDecreased("4", 5));
    EXPECT_TRUE(isCellNumberUnchanged("3", 2));
    EXPECT_FALSE(isCellNumberUnchanged("4", 2));
}
