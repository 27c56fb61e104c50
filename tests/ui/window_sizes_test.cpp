// Windows as the screen gives them room: part B, the result tables and the graph pages
// grow when enlarged (more rows, a larger chart), the pages that cannot grow offer no
// maximise box, and on a small screen every window fits, scrolling what cannot shrink.
#include "preview_fixture.h"
#include "results_fixture.h"
#include "ui/forms/fit_to_screen.h"
#include "ui/results/final/final_options_page.h"
#include "ui/results/graphs/graph_control.h"
#include "ui/results/graphs/graph_page.h"
#include "ui/results/grid_control.h"
#include "ui/results/table_pages.h"
#include "ui/results/point_pages.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace vexa::test {
namespace {

class PartBSizeTest : public RunScreensTest
{
  protected:
    CellGridScreen* showPartB(int cells)
    {
        PreviewHeaderScreen* a = open(writeSlope("grid.dat", cells));
        if (!a)
            return nullptr;
        control<QPushButton>(a, "cmdContinue")->click();
        return partB();
    }
    static int shownRows(CellGridScreen* b)
    {
        return (control<QWidget>(b, "picGrid")->height() - 5) / 20;
    }
};

TEST_F(PartBSizeTest, TheGridShowsMoreRowsAsTheWindowGrowsAndStaysUnderItsHeading)
{
    CellGridScreen* b = showPartB(60);
    ASSERT_NE(b, nullptr);
    b->show();
    EXPECT_EQ(shownRows(b), 12);
    EXPECT_TRUE(control<QScrollBar>(b, "VScroll1")->isVisibleTo(b));

    b->resize(b->width() + 400, b->height() + 400);
    QCoreApplication::processEvents();
    // Whole rows: twenty more, or one fewer when the first window left a few pixels over.
    EXPECT_NEAR(shownRows(b), 12 + 400 / 20, 1);
    // The bar scrolls what the window does not show, no more.
    EXPECT_EQ(control<QScrollBar>(b, "VScroll1")->maximum(),
              b->geometry().childHeight() - control<QWidget>(b, "picGrid")->height());
    // Heading right over the grid, the buttons right under it, the block centred.
    auto* heading = control<QWidget>(b, "lblTitles");
    auto* grid = control<QWidget>(b, "picGrid");
    const QPoint headingAt = heading->mapTo(b, QPoint());
    const QPoint gridAt = grid->mapTo(b, QPoint());
    EXPECT_EQ(headingAt.x(), gridAt.x());
    EXPECT_LE(gridAt.y() - (headingAt.y() + heading->height()), 10);
    const int centre = gridAt.x() + grid->width() / 2;
    EXPECT_NEAR(centre, b->width() / 2, 20);
    const int buttonsTop = control<QPushButton>(b, "cmdContinue")->mapTo(b, QPoint()).y();
    EXPECT_GT(buttonsTop, gridAt.y() + grid->height());
    EXPECT_LT(buttonsTop, gridAt.y() + grid->height() + 60);

    // Room for every row: all shown, the bar gone, the rest of the room below.
    b->resize(b->width(), b->height() + 2000);
    QCoreApplication::processEvents();
    EXPECT_EQ(shownRows(b), 60);
    EXPECT_FALSE(control<QScrollBar>(b, "VScroll1")->isVisibleTo(b));
    // Smaller again: never below the designed twelve.
    b->resize(b->minimumSizeHint());
    QCoreApplication::processEvents();
    EXPECT_EQ(shownRows(b), 12);
}

// Part A's fields gain nothing from more room: it keeps its size, so the window manager
// offers no maximise box (as for every window whose least and largest sizes are one).
TEST_F(PartBSizeTest, PartACannotGrow)
{
    PreviewHeaderScreen* a = open(writeSlope("grid.dat", 3));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->minimumSize(), a->maximumSize());
    session.project.fileModified = false;
}

TEST_F(PartBSizeTest, OnANarrowScreenTheGridScrollsAcrossToTheEditBox)
{
    // Half of 1280 x 1024, as a scale factor of 2 leaves it.
    platform.setScreenSize({640, 512});
    CellGridScreen* b = showPartB(20);
    ASSERT_NE(b, nullptr);
    b->show();
    QCoreApplication::processEvents();
    // The window fits the room the screen leaves, and its buttons are on it.
    EXPECT_LE(b->frameGeometry().width(), 640);
    EXPECT_LE(b->frameGeometry().height(), 512);
    auto* scroll = control<QScrollArea>(b, "gridScroll");
    ASSERT_GT(scroll->horizontalScrollBar()->maximum(), 0);
    auto* cont = control<QPushButton>(b, "cmdContinue");
    EXPECT_LE(cont->mapTo(b, QPoint(0, cont->height())).y(), b->height());
    // The box on End Y, the far right column, is scrolled into view.
    b->moveToCell(6, 0);
    QTest::keyClick(control<QLineEdit>(b, "txtGridder"), Qt::Key_Right);
    ASSERT_EQ(b->currentColumn(), 7);
    const QRect box(control<QLineEdit>(b, "txtGridder")->mapTo(scroll->viewport(), QPoint()),
                    control<QLineEdit>(b, "txtGridder")->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(box)) << box.x() << "," << box.width();
}

// The slope view takes the room the screen leaves and keeps its counter and buttons
// beside the plot, on a screen of 640 x 512 (1280 x 1024 at a scale factor of 2) too.
TEST_F(PartBSizeTest, TheSlopeViewKeepsItsButtonsOnASmallScreen)
{
    for (const QSize screen : {QSize(1280, 1024), QSize(640, 512)}) {
        SCOPED_TRACE(screen.width());
        platform.setScreenSize(screen);
        auto* v = new SlopeProfileView(session);
        EXPECT_LE(v->frameGeometry().width(), screen.width());
        EXPECT_LE(v->frameGeometry().height(), screen.height());
        for (QWidget* w : std::initializer_list<QWidget*>{
                 control<QPushButton>(v, "cmdResults"), control<QPushButton>(v, "cmdPrint"),
                 control<QPushButton>(v, "cmdSave"), control<RockCounterBox>(v, "picRocks")})
            EXPECT_TRUE(v->rect().contains(w->geometry())) << w->objectName().toStdString();
        EXPECT_LE(control<SlopePlotArea>(v, "picSlopeProfile")->geometry().right(),
                  control<QPushButton>(v, "cmdResults")->x());
        delete v;
    }
}

// A window of a fixed size larger than the room: its controls move, as placed, onto a
// page that scrolls, and the window takes the room; one that fits is left alone.
TEST(FitWindowToArea, AFixedWindowTooLargeScrollsItsControls)
{
    QWidget window;
    window.setFixedSize(800, 300);
    auto* far = new QPushButton("Far", &window);
    far->setObjectName("far");
    far->setGeometry(700, 250, 90, 30);
    auto* hidden = new QPushButton("Hidden", &window);
    hidden->hide();
    EXPECT_FALSE(fitWindowToArea(&window, QSize(1000, 700)));
    EXPECT_EQ(window.size(), QSize(800, 300));

    ASSERT_TRUE(fitWindowToArea(&window, QSize(600, 400)));
    EXPECT_LE(window.width(), 600);
    EXPECT_LE(window.height(), 400);
    auto* scroll = control<QScrollArea>(&window, "screenScroll");
    ASSERT_EQ(window.findChild<QPushButton*>("far"), far);
    EXPECT_EQ(far->geometry(), QRect(700, 250, 90, 30));
    EXPECT_TRUE(hidden->isHidden());
    window.show();
    scroll->ensureWidgetVisible(far);
    const QRect seen(far->mapTo(scroll->viewport(), QPoint()), far->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(seen));
}

class ResultWindowSizeTest : public ::testing::Test
{
  protected:
    ResultWindowSizeTest() { s.viewResults(makeResults(20, 9, -1)); }
    ScriptedPlatform p;
    ResultSession s{p};
};

TEST_F(ResultWindowSizeTest, GraphPagesAndTablesGrowThePointPagesCannot)
{
    GraphPage& graph = s.pages->graphPage(GraphId::Bounce1);
    graph.show();
    const QSize chart = onlyControl<GraphControl>(graph)->size();
    const QPoint next = control<QPushButton>(graph, "cmdNextGraph")->pos();
    graph.resize(graph.size() + QSize(300, 200));
    EXPECT_EQ(onlyControl<GraphControl>(graph)->size(), chart + QSize(300, 200));
    // The buttons keep their row under the chart, centred across the wider page.
    EXPECT_EQ(control<QPushButton>(graph, "cmdNextGraph")->pos(), next + QPoint(150, 200));
    EXPECT_GT(control<QPushButton>(graph, "cmdNextGraph")->y(),
              onlyControl<GraphControl>(graph)->geometry().bottom());

    CellEndPage& cells = s.pages->cellEndPage();
    s.pages->rocksStoppedPage();
    cells.show();
    control<GridControl>(cells, "grdDataCollected")->setRows(40);
    cells.sizeGrid(false);
    const int sized = control<GridControl>(cells, "grdDataCollected")->height();
    const int nextTop = control<QPushButton>(cells, "cmdNext")->y();
    cells.resize(cells.size() + QSize(0, 300));
    EXPECT_EQ(control<GridControl>(cells, "grdDataCollected")->height(), sized + 300);
    EXPECT_EQ(control<QPushButton>(cells, "cmdNext")->y(), nextTop + 300);
    EXPECT_GT(control<QLabel>(cells, "lblVelocityUnits")->y(),
              control<GridControl>(cells, "grdDataCollected")->geometry().bottom());
    // Taller than all its rows need: it shows them all and loses its bar.
    cells.resize(cells.size() + QSize(0, 2000));
    EXPECT_EQ(control<GridControl>(cells, "grdDataCollected")->height(),
              40 * control<GridControl>(cells, "grdDataCollected")->rowHeightAll() +
                  2 * control<GridControl>(cells, "grdDataCollected")->frameWidth());
    EXPECT_EQ(control<GridControl>(cells, "grdDataCollected")->verticalScrollBarPolicy(),
              Qt::ScrollBarAlwaysOff);

    const std::vector<QWidget*> growing{&graph, &cells, &s.pages->rocksStoppedPage()};
    for (QWidget* grows : growing) {
        EXPECT_TRUE(grows->windowFlags() & Qt::WindowMaximizeButtonHint)
            << grows->objectName().toStdString();
        EXPECT_GT(grows->maximumWidth(), grows->minimumWidth());
    }
    const std::vector<QWidget*> fixed{&s.pages->dataPage(), &s.pages->statsPage(),
                                      &s.pages->noDataPage(), &s.pages->finalOptionsPage()};
    for (QWidget* page : fixed) {
        EXPECT_FALSE(page->windowFlags() & Qt::WindowMaximizeButtonHint)
            << page->objectName().toStdString();
        EXPECT_EQ(page->minimumSize(), page->maximumSize());
    }
}

} // namespace
} // namespace vexa::test
