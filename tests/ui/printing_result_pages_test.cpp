// The result pages' print buttons: each printed page holds the texts its screen shows.
#include "results_fixture.h"

#include "ui/results/grid_control.h"
#include "ui/results/table_pages.h"
#include "ui/support/scripted_platform.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::test;

namespace {

class PrintedResultPages : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        s.viewResults(makeResults(20, 0, 5));
    }

    // Presses the page's print button and returns the printed text, its lines simplified.
    QStringList print(QWidget* page, const QString& name)
    {
        const QString pdf = QString(VEXA_BINARY_DIR) + "/printing_pdfs/page_" + name + ".pdf";
        QDir().mkpath(QFileInfo(pdf).path());
        platform.answerPrint(1, pdf);
        auto* button = page->findChild<QPushButton*>("cmdPrint");
        EXPECT_NE(button, nullptr);
        if (button)
            button->click();
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(30000);
        QStringList lines;
        for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
            lines << l.simplified();
        return lines;
    }

    static bool contains(const QStringList& lines, const QString& text)
    {
        const QString t = text.simplified();
        for (const QString& l : lines)
            if (l.contains(t))
                return true;
        return false;
    }

    static QString label(QWidget* page, const char* name)
    {
        auto* l = page->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name;
        return l ? l->text() : QString();
    }

    ScriptedPlatform platform;
    ResultSession s{platform};
};

} // namespace

TEST_F(PrintedResultPages, DataStatisticsAndNoDataPagesPrintWhatTheyShow)
{
    QWidget* data = s.pages->shownPage();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->objectName(), "frmAnalysisPointData");
    QStringList lines = print(data, "data");
    EXPECT_TRUE(contains(lines, "VEXA Analysis Point Data - C:\\SLOPES\\ROAD1.DAT"));
    for (const char* name :
         {"lblAnalysisPoint", "lblRockInfo", "lblRocksPast", "lblVelocity", "lblBounceHeight",
          "lblKinetic", "lblMaxVelocity", "lblMaxBH", "lblMaxKE", "lblSDVelocity", "lblSDBH"})
        EXPECT_TRUE(contains(lines, label(data, name)))
            << name << ": " << label(data, name).toStdString();
    EXPECT_TRUE(contains(lines, "Remarks: Talus above the road"));

    platform.answerMessage(MessageButton::Yes); // the statistics question
    data->findChild<QPushButton*>("cmdNext")->click();
    QWidget* stats = s.pages->shownPage();
    ASSERT_EQ(stats->objectName(), "frmStats");
    lines = print(stats, "statistics");
    EXPECT_TRUE(
        contains(lines, "VEXA Analysis Point Statistical Analysis - C:\\SLOPES\\ROAD1.DAT"));
    EXPECT_TRUE(contains(lines, "Cumulative Probability Velocity (ft/sec) Energy (ft-lb) "
                                "Bounce Height (ft)"));
    EXPECT_TRUE(contains(lines, "90% " + label(stats, "lblVelocity90") + " " +
                                    label(stats, "lblEnergy90") + " " +
                                    label(stats, "lblBounce90")));
    EXPECT_TRUE(contains(lines, "Bounce height is analyzed assuming a log distribution."));

    stats->findChild<QPushButton*>("cmdNext")->click();
    QWidget* none = s.pages->shownPage();
    ASSERT_EQ(none->objectName(), "frmNoAnalysisPointData");
    lines = print(none, "no_data");
    EXPECT_TRUE(contains(lines, "NO ROCKS PAST ANALYSIS POINT 2"));
    EXPECT_FALSE(contains(lines, "(NO ROCKS"));
    EXPECT_TRUE(contains(lines, label(none, "lblAnalysisPoint")));
    EXPECT_EQ(platform.printDialogCount(), 3);
}

TEST_F(PrintedResultPages, GridPagesPrintTheirRows)
{
    CellEndPage& cells = s.pages->cellEndPage();
    QStringList lines = print(&cells, "cell_end");
    EXPECT_TRUE(contains(lines, "VEXA Data Collected at End of Each Cell - C:\\SLOPES\\ROAD1.DAT"));
    const GridControl& grid = *control<GridControl>(cells, "grdDataCollected");
    ASSERT_GE(grid.rows(), 2);
    for (int r = 1; r < grid.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < 6; ++c)
            row << grid.text(r, c);
        EXPECT_TRUE(contains(lines, row.join(' '))) << r << ": " << row.join('|').toStdString();
    }

    RocksStoppedPage& stopped = s.pages->rocksStoppedPage();
    lines = print(&stopped, "rocks_stopped");
    EXPECT_TRUE(contains(lines, "X Interval Rocks Stopped"));
    const GridControl& stops = *control<GridControl>(stopped, "grdRocksStopped");
    ASSERT_GE(stops.rows(), 2);
    for (int r = 1; r < stops.rows(); ++r)
        EXPECT_TRUE(contains(lines, stops.text(r, 0) + " " + stops.text(r, 1))) << r;
}
