// The result grid: texts addressed with the heading row and the row-head column, kept
// through changes of size, and column widths that survive a new fill.
#include "ui/results/grid_control.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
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

// A table pages and jumps with the usual keys, on itself and from the page's buttons.
TEST(GridControl, PagesAndJumpsWithTheKeys)
{
    QWidget page;
    auto* grid = new GridControl("grdTest", &page);
    auto* next = new QPushButton("Next", &page);
    grid->setGeometry(0, 0, 300, 200);
    next->setGeometry(0, 210, 80, 30);
    grid->fill(200, 3, label);
    grid->setVerticalBar(true);
    page.show();
    QApplication::setActiveWindow(&page);
    QScrollBar* bar = grid->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    ASSERT_GT(bar->pageStep(), 1);
    const int step = bar->pageStep();

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), step);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(bar->value(), step + 1);
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);

    // With the focus on a button, the page keys still page the table.
    next->setFocus();
    QTest::keyClick(next, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), step);
    QTest::keyClick(next, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(next, Qt::Key_Up);
    EXPECT_EQ(bar->value(), bar->maximum()) << "an arrow on a button is the button's";
}

} // namespace
} // namespace vexa
