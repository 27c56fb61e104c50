// The rounding forms and the number texts, with the worked cases of the results pages.
#include "model/display_forms.h"
#include "model/number_rules.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vexa;

TEST(DisplayForms, RoundingInTheWrittenOrder)
{
    // 100 * (2.005 + 0.005) is just under 201, 100 * (1.125 + 0.005) just under 113.
    EXPECT_EQ(roundHundredths(2.015), 2.02);
    EXPECT_EQ(roundHundredths(2.005), 2);
    EXPECT_EQ(roundHundredths(1.125), 1.12);
    EXPECT_EQ(roundHundredths(3.14159), 3.14);
    EXPECT_EQ(roundWholeEnergy(1234.996), 1235);
    EXPECT_EQ(roundWholeEnergy(1234.994), 1234);
    EXPECT_EQ(floorToWhole(999.9), 999);
    EXPECT_EQ(floorToWhole(-0.5), -1);
    EXPECT_EQ(roundWhole(2.5), 3);
    EXPECT_EQ(roundWhole(2.49), 2);
    EXPECT_EQ(paddedNumberText(floorToWhole(999.9)), " 999");
    EXPECT_EQ(numberText(roundHundredths(2.015)), "2.02");
}

TEST(DisplayForms, HalfToTheEvenNeighbour)
{
    const double cases[][2] = {{2.5, 2}, {3.5, 4},    {-2.5, -2},  {-3.5, -4}, {0.5, 0},
                               {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0},  {7, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c[0]), c[1]) << c[0];
}

TEST(DisplayForms, NumberTexts)
{
    struct Case
    {
        double x;
        const char* plain;
        const char* padded;
    };
    const Case cases[] = {
        {12.30, "12.3", " 12.3"},
        {7, "7", " 7"},
        {0.45, "0.45", " .45"},
        {-0.25, "-0.25", "-.25"},
        {0, "0", " 0"},
        {-0.0, "0", " 0"},
        {-7.5, "-7.5", "-7.5"},
        {100, "100", " 100"},
        {1.0 / 3, "0.333333333333333", " .333333333333333"},
        {2.0 / 3, "0.666666666666667", " .666666666666667"},
        {0.1 + 0.2, "0.3", " .3"},
        {123456789012345, "123456789012345", " 123456789012345"},
        {999999999999999.9, "1E+15", " 1E+15"},
        {1e15, "1E+15", " 1E+15"},
        {1e20, "1E+20", " 1E+20"},
        {1.5e-7, "1.5E-07", " 1.5E-07"},
        {0.0001, "0.0001", " .0001"},
        {0.00001, "1E-05", " 1E-05"},
        {0.000123456, "0.000123456", " .000123456"},
        {0.0000999, "9.99E-05", " 9.99E-05"},
        {0.0000099, "9.9E-06", " 9.9E-06"},
        {-2.5e-300, "-2.5E-300", "-2.5E-300"},
        {1e100, "1E+100", " 1E+100"},
        {1234.5678, "1234.5678", " 1234.5678"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberText(c.x), c.plain) << c.plain;
        EXPECT_EQ(paddedNumberText(c.x), c.padded) << c.plain;
    }
}

TEST(DisplayForms, SingleAndFileTexts)
{
    EXPECT_EQ(singleText(1234.5678f), "1234.568");
    EXPECT_EQ(singleText(0.1f), "0.1");
    EXPECT_EQ(singleText(120.f), "120");
    EXPECT_EQ(singleText(12345678.f), "1.234568E+07");
    EXPECT_EQ(singleText(1234567.f), "1234567");
    EXPECT_EQ(fileSingleText(0.5f), ".5");
    EXPECT_EQ(fileSingleText(-0.25f), "-.25");
    EXPECT_EQ(fileNumberText(0.5), ".5");
    EXPECT_EQ(fileNumberText(-0.25), "-.25");
    EXPECT_EQ(fileNumberText(100), "100");
    EXPECT_EQ(fileNumberText(0), "0");
    EXPECT_EQ(fileNumberText(1.5e-7), "1.5E-07");
}

TEST(DisplayForms, EveryFormReadsBack)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {1234.5678, 1e20, 1.5e-7, -0.25, 123456789012345.0, 0.00001, 2.5e-300, -1e300,
                     0.1, 9.87654321e-6, inf, -inf}) {
        EXPECT_EQ(numericValue(numberText(x)), x) << numberText(x);
        EXPECT_EQ(numericValue(fileNumberText(x)), x) << fileNumberText(x);
        EXPECT_EQ(numericValue(paddedNumberText(x)), x) << paddedNumberText(x);
    }
    for (float y : {1234.568f, 0.5f, 1.234568e7f, 3e-9f})
        EXPECT_EQ(static_cast<float>(numericValue(fileSingleText(y))), y) << fileSingleText(y);
}
