// The result grid: texts addressed with the heading row and the row-head column, kept
// through changes of size, and column widths that survive a new fill.
#include "ui/results/grid_control.h"

#include <QHeaderView>
#include <gtest/gtest.h>

namespace vexa {
namespace {

QString label(int r, int c)
{
    return QString("%1/%2").arg(r).arg(c);
}

TEST(GridControl, TextsAndWidthsSurviveFillsAndResizes)
{
    GridControl grid("grdTest");
    grid.setCols(3);
    grid.setColWidth(0, 40);
    grid.setColWidth(2, 55);
    grid.setColAlignment(2, Qt::AlignRight);
    grid.fill(5, 3, label);
    ASSERT_EQ(grid.rows(), 5);
    ASSERT_EQ(grid.cols(), 3);
    // The model holds the data cells; the headings and row heads are its header data.
    EXPECT_EQ(grid.model()->rowCount(), 4);
    EXPECT_EQ(grid.model()->columnCount(), 2);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "0/2");
    EXPECT_EQ(grid.model()->headerData(3, Qt::Vertical, Qt::DisplayRole).toString(), "4/0");
    EXPECT_EQ(grid.model()->index(1, 1).data().toString(), "2/2");
    EXPECT_EQ(grid.text(0, 0), "0/0");

    struct Step
    {
        int rows;
        int cols;
    };
    // Growing, shrinking and growing again keeps what stays and empties what is new.
    for (const Step step : {Step{1001, 3}, Step{3, 2}, Step{6, 4}}) {
        SCOPED_TRACE(step.rows);
        grid.setRows(step.rows);
        grid.setCols(step.cols);
        EXPECT_EQ(grid.rows(), step.rows);
        EXPECT_EQ(grid.model()->rowCount(), step.rows - 1);
        EXPECT_EQ(grid.model()->columnCount(), step.cols - 1);
        EXPECT_EQ(grid.text(2, 1), "2/1");
        EXPECT_EQ(grid.text(step.rows - 1, step.cols - 1), step.rows - 1 < 3 && step.cols - 1 < 2
                                                               ? label(step.rows - 1, step.cols - 1)
                                                               : QString());
        EXPECT_EQ(grid.text(step.rows, 0), QString()); // outside the grid
    }
    EXPECT_EQ(grid.colWidth(0), 40);
    EXPECT_EQ(grid.colWidth(1), grid.horizontalHeader()->defaultSectionSize());
    grid.setColWidth(2, 55);
    grid.fill(1001, 4, label);
    EXPECT_EQ(grid.colWidth(2), 55);
    EXPECT_EQ(grid.text(1000, 3), "1000/3");
    EXPECT_EQ(grid.alignment(7, 2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    grid.setColumnTexts(0, {"a", "b"});
    EXPECT_EQ(grid.text(1, 0), "a");
    EXPECT_EQ(grid.text(2, 0), "b");
    EXPECT_EQ(grid.text(3, 0), "3/0");
}

} // namespace
} // namespace vexa
