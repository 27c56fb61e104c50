// The captions and head lines the pages, the results file and the prints share.
#include "analysis/page_captions.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(PageCaptionsTest, EachCaptionNamesItsPointAndEndsWithThePath)
{
    const std::string path = "C:\\SLOPES\\ROAD1.DAT";
    const struct
    {
        std::string built;
        const char* expected;
    } cases[] = {
        {analysis::pointTitle(2), "Analysis Point 2"},
        {analysis::dataPageCaption(1, path), "Analysis Point 1 Data  -  C:\\SLOPES\\ROAD1.DAT"},
        {analysis::statisticsPageCaption(3, path),
         "A.P. 3 Statistical Analysis  -  C:\\SLOPES\\ROAD1.DAT"},
        {analysis::fullStatisticsPageCaption(3, path),
         "Analysis Point 3 Statistical Analysis  -  C:\\SLOPES\\ROAD1.DAT"},
        {analysis::noRocksPastBanner(2), "(NO ROCKS PAST ANALYSIS POINT 2)"},
        {analysis::cellEndTableCaption(path),
         "Data Collected at End of Each Cell  -  C:\\SLOPES\\ROAD1.DAT"},
        {analysis::rocksStoppedTableCaption(""), "Rocks Stopped  -  "},
        {analysis::cellEndPrintedTitle(path),
         "VEXA Data Collected at End of Each Cell - C:\\SLOPES\\ROAD1.DAT"},
        {analysis::rocksStoppedPrintedTitle(path),
         "VEXA Rocks Stopped Data - C:\\SLOPES\\ROAD1.DAT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.built, c.expected);
}

TEST(PageCaptionsTest, PointLineRoundsTheGroundHalfToEvenAndPadsTheNumbers)
{
    const struct
    {
        int point;
        double x;
        double groundY;
        const char* expected;
    } cases[] = {
        {1, 150, 86.5, "Analysis Point 1: X =  150, Y =  86"},
        {2, 200, 87.5, "Analysis Point 2: X =  200, Y =  88"},
        {3, 610, -4, "Analysis Point 3: X =  610, Y = -4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(analysis::analysisPointLine(c.point, c.x, c.groundY), c.expected);
}

} // namespace
} // namespace vexa
