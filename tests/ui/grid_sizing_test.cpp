// The 14-row rule of the two result grids.
#include "ui/results/grid_sizing.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

// With 13 rows, column 4 gets 9000 - 6000 - 115 = 2885 and the height is 115 + 3120 = 3235, or
// 3220 for a read table. From 14 rows on, the scroll bar appears, column 4 drops to 2680 and the
// designed height stays, read or not.
TEST(GridSizingTest, CellEndGridFitsBelowFourteenRowsAndAReadTableFitsShorter)
{
    const struct
    {
        int rows;
        bool read;
        bool fits;
        double column4; // of a 9000-wide grid whose five other columns take 6000
        double height;  // designed 4000, rows of 240
    } cases[] = {
        {13, false, true, 9000 - 6000 - 115, 115 + 13 * 240},
        {13, true, true, 9000 - 6000 - 115, 100 + 13 * 240},
        {14, false, false, 9000 - 6000 - 320, 4000},
        {14, true, false, 9000 - 6000 - 320, 4000},
        {2, true, true, 9000 - 6000 - 115, 100 + 2 * 240},
    };
    for (const auto& c : cases) {
        const CellEndGridSizing s = cellEndSizing(c.rows, c.read);
        EXPECT_EQ(s.fitsAllRows, c.fits) << c.rows << " read " << c.read;
        EXPECT_EQ(s.verticalScrollBar, !c.fits) << c.rows << " read " << c.read;
        EXPECT_EQ(s.column4Width(9000, 6000), c.column4) << c.rows << " read " << c.read;
        EXPECT_EQ(s.height(4000, c.rows * 240), c.height) << c.rows << " read " << c.read;
    }
}

// Each column gets half the width less an allowance: 2500 - 30 = 2470 without the scroll bar, 2500
// - 125 = 2375 with it. Thirteen rows give a height of 143 + 3120 = 3263, while fourteen keep the
// designed 4000.
TEST(GridSizingTest, RocksStoppedColumnsShareTheWidthLessTheScrollBarsRoom)
{
    const RocksStoppedGridSizing few = rocksStoppedSizing(13);
    EXPECT_FALSE(few.verticalScrollBar);
    EXPECT_EQ(few.columnWidth(5000), 2470);
    EXPECT_EQ(few.height(4000, 13 * 240), 143 + 13 * 240);
    const RocksStoppedGridSizing many = rocksStoppedSizing(14);
    EXPECT_TRUE(many.verticalScrollBar);
    EXPECT_EQ(many.columnWidth(5000), 2375);
    EXPECT_EQ(many.height(4000, 14 * 240), 4000);
}

} // namespace
} // namespace vexa
