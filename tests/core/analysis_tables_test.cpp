// Distributions, along-slope series, the cell-end and rocks-stopped tables and the
// results preparation.
#include "analysis/along_slope.h"
#include "analysis/distributions.h"
#include "analysis/prepare_results.h"
#include "analysis/result_tables.h"

#include <gtest/gtest.h>

namespace vexa::analysis {
namespace {

// Checks the charts and tables made from a run's results, each test filling just the fields its
// builder reads. This helper prepares analysis point 2 for the distributions, with one list entry
// per rock, where an empty entry is a rock without a value there, and with class limits set by
// hand instead of by the statistics. The builders write their output back into the same
// RunResults, and the along-slope, cell-end and stopped-rocks tests fill theirs directly. The last
// test runs the whole preparation and then the reset.
RunResults withEntries(const std::vector<RockEntry>& bounce, const std::vector<RockEntry>& velocity,
                       double bounceHigh, double velocityLow, double velocityHigh)
{
    RunResults r;
    r.filePath = "C:\\SLOPES\\ROAD1.DAT";
    r.tally[2].rockBounce = bounce;
    r.tally[2].rockVelocity = velocity;
    r.tally[2].count = 1;
    r.statistics[2].bounceClassHigh = bounceHigh;
    r.statistics[2].velocityClassLow = velocityLow;
    r.statistics[2].velocityClassHigh = velocityHigh;
    return r;
}

TEST(Distributions, OneBounceClassHasTwoPoints)
{
    RunResults r = withEntries({3.0, RockEntry{}, 3.0, 3.0}, {5.0, RockEntry{}, 5.0, 5.0}, 3, 5, 5);
    ASSERT_TRUE(buildBounceDistribution(r, 2));
    const BounceDistribution& d = r.bounceDistribution[2];
    EXPECT_EQ(d.lowClass, 3);
    EXPECT_EQ(d.highClass, 3);
    // The index is the class itself: three bounces of 3 count in place 3 and the empty entry
    // nowhere. The list runs one place past the high class.
    EXPECT_EQ(d.counts, (std::vector<int>{0, 0, 0, 3, 0}));
    const ChartData& c = r.bounceChart[2];
    EXPECT_EQ(c.caption, "A.P. 2 Bounce Height Distribution  -  C:\\SLOPES\\ROAD1.DAT");
    EXPECT_EQ(c.bottomTitle, "Bounce Height (ft)");
    EXPECT_EQ(c.leftTitle, "Frequency");
    EXPECT_EQ(c.setCount, 1);
    // A single class still yields two points, the second with a blank label and value 0.
    ASSERT_EQ(c.points.size(), 2u);
    EXPECT_EQ(c.points[0].label, " 3");
    EXPECT_EQ(c.points[0].value, 3.0f);
    EXPECT_EQ(c.points[1].label, "");
    EXPECT_EQ(c.points[1].value, 0.0f);

    ASSERT_TRUE(buildVelocityDistribution(r, 2));
    const ChartData& v = r.velocityChart[2];
    ASSERT_EQ(v.points.size(), 2u);
    EXPECT_EQ(v.points[0].label, " 5");
    EXPECT_EQ(v.points[0].value, 3.0f);
    EXPECT_EQ(v.points[1].label, "");
    EXPECT_EQ(v.points[1].colour, 9);
    EXPECT_EQ(r.velocityDistribution.point, 2);
}

TEST(Distributions, FourVelocityClassesAndClassZeroCountsOnlyPassingRocks)
{
    RunResults r = withEntries({0.0, RockEntry{}, 2.0, 0.0, RockEntry{}},
                               {12.0, RockEntry{}, 13.0, 15.0, RockEntry{}}, 2, 12, 15);
    // The velocities are now 13, 12, none, 13, 15, none, which gives the counts 1, 2, 0 and 1 for
    // classes 12 to 15. The bounce list stays one entry shorter, as each distribution reads its
    // own list.
    r.tally[2].rockVelocity.insert(r.tally[2].rockVelocity.begin(), 13.0);
    ASSERT_TRUE(buildVelocityDistribution(r, 2));
    const ChartData& v = r.velocityChart[2];
    // Class 14 has no rocks but keeps its point, so the axis has no gap.
    ASSERT_EQ(v.points.size(), 4u);
    const char* labels[] = {" 12", " 13", " 14", " 15"};
    const float values[] = {1, 2, 0, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v.points[i].label, labels[i]);
        EXPECT_EQ(v.points[i].value, values[i]);
        EXPECT_EQ(v.points[i].colour, 9);
    }
    EXPECT_EQ(v.bottomTitle, "Velocity (ft/sec)");

    ASSERT_TRUE(buildBounceDistribution(r, 2));
    EXPECT_EQ(r.bounceDistribution[2].lowClass, 0);
    // Two real bounces of 0 fall in class 0. Were the two empty entries taken as zeros, the count
    // there would be 4.
    EXPECT_EQ(r.bounceDistribution[2].counts, (std::vector<int>{2, 0, 1, 0}));
    EXPECT_EQ(r.bounceChart[2].points.size(), 3u);
}

// Sixty-two steps need 63 points, and the value at index k goes to point k. Here a step is 310 /
// 62 = 5.
TEST(AlongSlope, LabelsDivideSlopeMaxXIntoSixtyTwoSteps)
{
    RunResults r;
    r.slopeMaxX = 310;
    r.units = UnitSystem::Metric;
    r.slopeMaxBounce[21] = 1.25;
    r.slopeMaxVelocity[62] = 33.5;
    buildAlongSlopeSeries(r);
    const ChartData& b = r.bounceHeightGraph;
    ASSERT_EQ(b.points.size(), 63u);
    // Points 1 to 21 run 0, 5, ..., 100.
    for (int k = 0; k <= 20; ++k)
        EXPECT_EQ(b.points[k].label, std::string(1, ' ').append(std::to_string(5 * k))) << k;
    // Point p is k + 1: 310 * (21 / 62) is just under 105.
    EXPECT_EQ(b.points[21].label, " 104");
    // The labels are cut, not rounded, and the division comes first, so a product just under a
    // whole number loses one: 124, 209 and 249 below where exact arithmetic gives 125, 210 and
    // 250. Computing 310 * 21 / 62 from the left would give exactly 105 and change the label
    // above.
    EXPECT_EQ(b.points[22].label, " 110");
    EXPECT_EQ(b.points[25].label, " 124");
    EXPECT_EQ(b.points[42].label, " 209");
    EXPECT_EQ(b.points[50].label, " 249");
    EXPECT_EQ(b.points[62].label, " 310");
    EXPECT_EQ(b.points[21].value, 1.25f);
    EXPECT_EQ(b.points[21].colour, 0);
    EXPECT_EQ(r.velocityGraph.points[62].value, 33.5f);
    EXPECT_EQ(b.caption, "Bounce Height Graph  -  ");
    EXPECT_EQ(b.bottomTitle, "Horizontal Distance Along Slope (m)");
    EXPECT_EQ(b.leftTitle, "Maximum Bounce Height (m)");
    EXPECT_EQ(r.velocityGraph.leftTitle, "Maximum Velocity (m/sec)");
}

// Chart values are single precision, whose largest finite number is about 3.4e38. A value of 1e300
// does not fit and the builder returns false, while 3e38 passes.
TEST(AlongSlope, ValueBeyondSinglePrecisionFails)
{
    RunResults r;
    r.slopeMaxX = 100;
    r.slopeMaxVelocity[3] = 1e300;
    EXPECT_FALSE(buildAlongSlopeSeries(r));
    r.slopeMaxVelocity[3] = 3e38; // still a float
    EXPECT_TRUE(buildAlongSlopeSeries(r));
}

TEST(RocksStopped, RowsForAWholeAndAPartLastInterval)
{
    for (const double last : {100.0, 105.0}) {
        RunResults r;
        r.lastEndX = last;
        // This gives 11 intervals for both ends, 100 and 105, yet an end at exactly 100 fills only
        // ten rows, since an eleventh would have no width.
        r.stoppedIntervalCount = static_cast<int>(last / 10) + 1;
        r.stoppedCount.assign(r.stoppedIntervalCount + 2, 0);
        r.stoppedCount[0] = 4;
        r.stoppedCount[9] = 2;
        // The rock in interval 10 shows only when the slope ends at 105. At 100 that interval has
        // no row.
        r.stoppedCount[10] = 1;
        buildRocksStoppedTable(r);
        const TextGrid& g = r.rocksStoppedTable.grid;
        const int dataRows = last == 100 ? 10 : 11;
        ASSERT_EQ(g.rows, dataRows + 1);
        EXPECT_EQ(g.at(0, 0), "X Interval");
        EXPECT_EQ(g.at(0, 1), "Rocks Stopped");
        EXPECT_EQ(g.at(1, 0), " 0 To  10 ft");
        EXPECT_EQ(g.at(1, 1), " 4");
        // Row n shows interval n - 1, because row 0 holds the headings: row 10 is interval 9, from
        // 90 to 100.
        EXPECT_EQ(g.at(10, 0), " 90 To  100 ft");
        EXPECT_EQ(g.at(10, 1), " 2");
        if (last == 105) {
            EXPECT_EQ(g.at(11, 0), " 100 To  105 ft");
            EXPECT_EQ(g.at(11, 1), " 1");
        }
        EXPECT_EQ(r.rocksStoppedTable.caption, "Rocks Stopped  -  ");
    }
}

TEST(CellEnd, TextsOfACellAndTheEmptyCell)
{
    RunResults r;
    r.numberOfCells = 3;
    // Cells count from 1 and place 0 is unused, hence one tally more than there are cells.
    r.cellEnd.assign(4, CellEndTally{});
    CellEndTally& four = r.cellEnd[1];
    four.count = 4;
    four.sumVelocity = 40.2;
    // Four rocks are too few for a deviation, so the table shows 0 although these sums would give
    // one: (500 - 40.2 * 40.2 / 4) / 3 is about 32, with a root near 5.66.
    four.sumVelocitySquared = 500;
    four.maxVelocity = 12.5;
    four.sumBounce = 11.6; // average 2.9
    four.maxBounce = 2.5;
    CellEndTally& five = r.cellEnd[2];
    five.count = 5;
    five.sumVelocity = 70; // 10, 12, 14, 16, 18
    // Five rocks do get one: (1020 - 70 * 70 / 5) / 4 = 10, whose root shows as 3.16.
    five.sumVelocitySquared = 1020;
    five.maxVelocity = 18;
    five.sumBounce = 5;
    five.maxBounce = 1.49;
    buildCellEndTable(r);
    const TextGrid& g = r.cellEndTable.grid;
    ASSERT_EQ(g.rows, 4);
    ASSERT_EQ(g.columns, 6);
    // The maximum velocity 12.5 goes up to 13, and the average 40.2 / 4 = 10.05 shows as 10.
    const std::vector<std::string> row1 = {" 1", " 13", " 10", " 0", " 3", " 2"};
    const std::vector<std::string> row2 = {" 2", " 18", " 14", " 3.16", " 1", " 1"};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(g.at(1, c), row1[c]);
        EXPECT_EQ(g.at(2, c), row2[c]);
    }
    // The third tally has no rocks, so its row carries one message split over two columns, with
    // the deviation column left blank.
    EXPECT_EQ(g.at(3, 1), "No rocks");
    EXPECT_EQ(g.at(3, 2), "past end of cell");
    EXPECT_EQ(g.at(3, 3), "");
    EXPECT_EQ(g.at(0, 3), "Std. Dev. Velocity");
    EXPECT_EQ(r.cellEndTable.velocityUnitsLabel, "Velocity Units: ft/sec");
    EXPECT_EQ(r.cellEndTable.bounceUnitsLabel, "Bounce Height Units: ft");
}

// The row count follows the number of cells at 12 and at 13 alike, plus one for the headings.
TEST(CellEnd, OneRowPerCellUnderTheHeadings)
{
    for (const int cells : {12, 13}) {
        RunResults r;
        r.numberOfCells = cells;
        r.cellEnd.assign(static_cast<size_t>(cells) + 1, CellEndTally{});
        ASSERT_TRUE(buildCellEndTable(r));
        EXPECT_EQ(r.cellEndTable.grid.rows, cells + 1);
        EXPECT_FALSE(r.cellEndTable.readFromResultsFile);
        EXPECT_EQ(r.cellEndTable.grid.at(cells, 0), " " + std::to_string(cells));
    }
}

TEST(Prepare, AbsentPointsAndPointsWithoutRocks)
{
    RunResults r;
    r.numberOfCells = 1;
    r.cellEnd.assign(2, CellEndTally{});
    r.lastEndX = 50;
    r.stoppedIntervalCount = 6;
    r.stoppedCount.assign(8, 0);
    // Indexed by point number, so place 0 is unused: points 1 and 2 are defined and point 3 is
    // not.
    r.analysisPointDefined = {false, true, true, false};
    r.tally[1].minVelocity = 1000; // no rock passed point 1
    r.tally[2].minVelocity = 1000;
    r.tally[2].count = 1;
    r.tally[2].sumVelocity = 8;
    r.tally[2].maxVelocity = 8;
    r.tally[2].minVelocity = 8;
    r.tally[2].rockVelocity = {8.0};
    r.tally[2].rockBounce = {0.0};
    ASSERT_TRUE(prepareResults(r));
    // An undefined point is marked with -1, which keeps it apart from a defined point that no rock
    // passed, whose count stays 0. Both count as having no data.
    EXPECT_EQ(r.tally[3].count, -1);
    EXPECT_EQ(r.tally[1].count, 0);
    // The untouched minimum shows that a point without rocks does not go through
    // computeStatistics, which would have turned the 1000 into 0.
    EXPECT_EQ(r.tally[1].minVelocity, 1000);
    EXPECT_EQ(r.statistics[2].averageVelocity, 8);
    EXPECT_TRUE(r.bounceChart[1].points.empty());
    EXPECT_TRUE(r.bounceChart[2].points.empty()); // built on demand only
    EXPECT_EQ(r.bounceHeightGraph.points.size(), 63u);
    // An end at 50 gives five whole intervals of 10 and the heading row, although the interval
    // count is 6.
    EXPECT_EQ(r.rocksStoppedTable.grid.rows, 6);
    EXPECT_FALSE(r.hasData(1));
    EXPECT_TRUE(r.hasData(2));
    EXPECT_FALSE(r.hasData(3));

    // The reset also takes back the -1 mark, so point 3 is not left undefined for the next run,
    // and it empties the graphs and tables.
    r.reset();
    EXPECT_EQ(r.tally[3].count, 0);
    EXPECT_TRUE(r.bounceHeightGraph.points.empty() && r.cellEndTable.caption.empty());
}

} // namespace
} // namespace vexa::analysis
