// The number reading rule, the entry rule and the absent analysis point test.
#include "model/number_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace vexa;

TEST(NumericValue, ReadsTheLeadingNumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        std::string text;
        double expected;
    };
    const Case cases[] = {
        {"12abc", 12},
        {".5", 0.5},
        {"abc", 0},
        {"", 0},
        {"&H10", 16},
        {"&h1F", 31},
        {"&O17", 15},
        {"&o8", 0},
        {"&X1", 0},
        {"1 2", 12},
        {"  -3.5", -3.5},
        {"+7", 7},
        {"1e2", 100},
        {"1D2", 100},
        {"2.5E-1", 0.25},
        {"1.5E-07", 1.5e-7},
        {"1E+20", 1e20},
        {"1.2.3", 1.2},
        {"12e", 12},
        {"12e+x", 12},
        {"-", 0},
        {".", 0},
        {"1,5", 1},
        {"25.50", 25.5},
        {"00", 0},
        {"0.0", 0},
        {"-.25", -0.25},
        {"5.", 5},
        {"1 2 3.4 5", 123.45},
        {"\t8", 8},
        {"1E+999", inf},
        {"-1E+999", -inf},
        {"1e-999", 0},
        {"1" + std::string(400, '0'), inf},
        {"0." + std::string(400, '0') + "1", 0},
        {"1234.5678", 1234.5678},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numericValue(c.text), c.expected) << '"' << c.text << '"';
}

TEST(NumericValue, TinyAndHugeKeepTheirSign)
{
    EXPECT_TRUE(std::signbit(numericValue("-1e-999")));
    EXPECT_EQ(numericValue("-0." + std::string(400, '0') + "1"), 0.0);
}

TEST(EntryRule, PositiveOrExactlyZero)
{
    for (const char* accepted : {"0", ".5", "1e2", "12abc", "0.001", "&H1"})
        EXPECT_TRUE(isAcceptableEntry(accepted)) << accepted;
    for (const char* refused : {"0.0", "00", " 0", "0 ", "-1", "abc", "", "-.5", "&H0", "1E+999"})
        EXPECT_FALSE(isAcceptableEntry(refused)) << '"' << refused << '"';
}

TEST(AbsentAnalysisPoint, EmptyOrExactlyZero)
{
    EXPECT_TRUE(isAbsentAnalysisPoint(""));
    EXPECT_TRUE(isAbsentAnalysisPoint("0"));
    for (const char* present : {"0.0", " ", "00", "25", " 0"})
        EXPECT_FALSE(isAbsentAnalysisPoint(present)) << '"' << present << '"';
}

TEST(SinglePrecision, BeyondTheFloatRangeIsAnInfinity)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float largest = std::numeric_limits<float>::max();
    EXPECT_EQ(toSinglePrecision(1234.5678), 1234.5678f);
    EXPECT_EQ(toSinglePrecision(largest), largest);
    EXPECT_EQ(toSinglePrecision(-static_cast<double>(largest)), -largest);
    EXPECT_EQ(toSinglePrecision(1e300), inf);
    EXPECT_EQ(toSinglePrecision(-1e39), -inf);
    EXPECT_EQ(toSinglePrecision(1e-50), 0.0f);
}
