// Results opened from a file, the final options screen and the close protocol of the
// result pages.
#include "io/results_file.h"
#include "results_fixture.h"
#include "ui/results/final/final_options_page.h"
#include "ui/results/graphs/graph_control.h"
#include "ui/results/graphs/graph_page.h"
#include "ui/results/grid_control.h"
#include "ui/results/table_pages.h"
#include "ui/results/point_pages.h"
#include "ui/support/scripted_platform.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::test;

namespace {

QPushButton* nextOf(QWidget* page)
{
    auto* next = page->findChild<QPushButton*>("cmdNext");
    return next && next->isVisible() ? next : page->findChild<QPushButton*>("cmdNextGraph");
}

// Reads the bytes of a results file the way the open command hands them over.
void openResults(ResultSession& s, const std::string& bytes)
{
    auto results = std::make_shared<RunResults>();
    ResultsFilePageTexts texts;
    ASSERT_TRUE(readResultsFile(bytes, *results, texts).ok());
    s.session.results = results;
    s.pages->enterFromFile(texts);
}

} // namespace

TEST(ResultsFromFile, FirstPageWithoutBackAndCloseFileAtTheEnd)
{
    // Written after a run in which every graph page was reached.
    auto run = makeResults(20, 9, -1);
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(run);
    p.answerMessage(MessageButton::No);
    for (int i = 0; i < 10 && s.pages->shownPage()->objectName() != "frmDataCollected"; ++i)
        nextOf(s.pages->shownPage())->click();
    // The paging built point 2's charts in the pages' copy; the run's results are as
    // the run left them.
    const RunResults& paged = *s.session.resultPagesModel.paged;
    EXPECT_TRUE(run->velocityChart[2].points.empty());
    const std::string bytes = resultsFileBytes(paged, kFixturePath, paged.remarks);
    const ChartData storedVelocity2 = paged.velocityChart[2];
    ASSERT_EQ(storedVelocity2.points.size(), 4u);

    ScriptedPlatform p2;
    ResultSession f(p2);
    openResults(f, bytes);
    PointDataPage& data = f.pages->dataPage();
    EXPECT_TRUE(data.isVisible());
    EXPECT_FALSE(control<QPushButton>(data, "cmdBack")->isVisible());
    EXPECT_EQ(control<QLabel>(data, "lblRockInfo")->text(), "Spherical Rock:  1-ft dia., 86-lb");
    EXPECT_EQ(data.windowTitle(), QString("Analysis Point 1 Data  -  ") + kFixturePath);
    EXPECT_TRUE(f.pages->nav.resultsFromFile);

    // Next to point 2 shows its Back; Back to point 1 hides it again.
    p2.answerMessage(MessageButton::No);
    control<QPushButton>(data, "cmdNext")->click();
    EXPECT_TRUE(control<QPushButton>(data, "cmdBack")->isVisible());
    EXPECT_EQ(control<QLineEdit>(data, "txtStats")->text(), "Analysis Point 2");
    control<QPushButton>(data, "cmdBack")->click();
    EXPECT_EQ(control<QLineEdit>(data, "txtStats")->text(), "Analysis Point 1");
    EXPECT_FALSE(control<QPushButton>(data, "cmdBack")->isVisible());

    control<QPushButton>(data, "cmdNext")->click();
    control<QPushButton>(data, "cmdNext")->click();
    std::vector<std::string> seen;
    for (int i = 0; i < 10 && f.pages->shownPage()->objectName() != "frmRocksStopped"; ++i) {
        seen.push_back(f.pages->shownPage()->objectName().toStdString());
        nextOf(f.pages->shownPage())->click();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"frmAPBounce", "frmAPBounce2", "frmAPVelocity",
                                              "frmAPVelocity2", "frmBounceHeight",
                                              "frmVelocityGraph", "frmDataCollected"}));
    // The chart of point 2 is the file's, not rebuilt (the file holds no per-rock data).
    const GraphPage& v2 = f.pages->graphPage(GraphId::Velocity2);
    ASSERT_EQ(onlyControl<GraphControl>(v2)->data().points.size(), storedVelocity2.points.size());
    for (size_t i = 0; i < storedVelocity2.points.size(); ++i) {
        EXPECT_EQ(onlyControl<GraphControl>(v2)->data().points[i].label,
                  storedVelocity2.points[i].label);
        EXPECT_EQ(onlyControl<GraphControl>(v2)->data().points[i].value,
                  storedVelocity2.points[i].value);
    }
    // A cell-end table read from a file fits its 4 rows with 100 twips, not 115.
    EXPECT_EQ(control<GridControl>(f.pages->cellEndPage(), "grdDataCollected")->height(),
              tw(100 + 4 * 255));
    RocksStoppedPage& stopped = f.pages->rocksStoppedPage();
    EXPECT_FALSE(control<QPushButton>(stopped, "cmdNext")->isVisible());
    EXPECT_TRUE(control<QPushButton>(stopped, "cmdClose")->isVisible());
    EXPECT_TRUE(control<QPushButton>(stopped, "cmdClose")->isEnabled());
    EXPECT_EQ(control<QPushButton>(stopped, "cmdClose")->geometry(),
              control<QPushButton>(stopped, "cmdNext")->geometry());
    control<QPushButton>(stopped, "cmdClose")->click();
    // No question: closeByButton closes every screen at once.
    EXPECT_TRUE(p2.messages().size() == 1u);
    EXPECT_EQ(f.pages->shownPage(), nullptr);
    EXPECT_EQ(f.session.results, nullptr);
}

TEST(ResultsFromFile, PointOnePassedByNoneShowsTheNoDataPageWithoutBack)
{
    auto run = makeResults(0, 9, 7);
    ScriptedPlatform p;
    ResultSession s(p);
    openResults(s, resultsFileBytes(*run, kFixturePath, run->remarks));
    NoPointDataPage& nd = s.pages->noDataPage();
    EXPECT_TRUE(nd.isVisible());
    EXPECT_FALSE(control<QPushButton>(nd, "cmdBack")->isVisible());
    EXPECT_EQ(control<QLabel>(nd, "lblBanner")->text(), "(NO ROCKS PAST ANALYSIS POINT 1)");
    control<QPushButton>(nd, "cmdNext")->click();
    PointDataPage& data = s.pages->dataPage();
    ASSERT_TRUE(data.isVisible());
    EXPECT_EQ(control<QLineEdit>(data, "txtStats")->text(), "Analysis Point 2");
    // The data page loaded for a results file hides its Back; the no-data page's Next
    // does not show it again, the data page's Next does.
    EXPECT_FALSE(control<QPushButton>(data, "cmdBack")->isVisible());
    p.answerMessage(MessageButton::No);
    control<QPushButton>(data, "cmdNext")->click();
    EXPECT_EQ(control<QLineEdit>(data, "txtStats")->text(), "Analysis Point 3");
    ASSERT_TRUE(control<QPushButton>(data, "cmdBack")->isVisible());
    control<QPushButton>(data, "cmdBack")->click();
    EXPECT_EQ(control<QLineEdit>(data, "txtStats")->text(), "Analysis Point 2");
    ASSERT_TRUE(control<QPushButton>(data, "cmdBack")->isVisible());
    // Back to point 1 offers no way further back: there is no slope view.
    control<QPushButton>(data, "cmdBack")->click();
    EXPECT_TRUE(nd.isVisible());
    EXPECT_FALSE(control<QPushButton>(nd, "cmdBack")->isVisible());
}

TEST(FinalOptions, ViewResultsAgainAfterTheStatisticsQuestion)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, 8, 12));
    p.answerMessage(MessageButton::Yes);
    for (int i = 0; i < 30 && s.pages->shownPage()->objectName() != "frmLast"; ++i)
        nextOf(s.pages->shownPage())->click();
    FinalOptionsPage& last = s.pages->finalOptionsPage();
    ASSERT_TRUE(last.isVisible());
    EXPECT_EQ(last.windowTitle(), "Final Options");
    EXPECT_EQ(control<QLineEdit>(s.pages->dataPage(), "txtStats")->text(), "Analysis Point 3");
    control<QPushButton>(last, "cmdAgain")->click();
    PointDataPage& data = s.pages->dataPage();
    EXPECT_TRUE(data.isVisible());
    EXPECT_FALSE(last.isVisible());
    EXPECT_EQ(control<QLineEdit>(data, "txtStats")->text(), "Analysis Point 1");
    EXPECT_EQ(control<QLabel>(data, "lblRocksPast")->text(),
              "Total Rocks Passing Analysis Point:  20");
    EXPECT_EQ(s.pages->statsPage().windowTitle(),
              QString("A.P. 1 Statistical Analysis  -  ") + kFixturePath);
    EXPECT_EQ(s.pages->nav.resultCursor, CursorPoint::AP1);
    const size_t before = p.messages().size();
    p.answerMessage(MessageButton::No);
    control<QPushButton>(data, "cmdNext")->click();
    ASSERT_EQ(p.messages().size(), before + 1);
    EXPECT_EQ(p.lastMessage().title, "Optional Statistical Analysis");
    EXPECT_EQ(control<QLineEdit>(data, "txtStats")->text(), "Analysis Point 2");
}

TEST(FinalOptions, ViewResultsAgainWithPointOnePassedByNone)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(0, 8, -1));
    control<QPushButton>(s.pages->noDataPage(), "cmdNext")->click();
    p.answerMessage(MessageButton::No);
    for (int i = 0; i < 30 && s.pages->shownPage()->objectName() != "frmLast"; ++i)
        nextOf(s.pages->shownPage())->click();
    control<QPushButton>(s.pages->finalOptionsPage(), "cmdAgain")->click();
    NoPointDataPage& nd = s.pages->noDataPage();
    EXPECT_TRUE(nd.isVisible());
    EXPECT_EQ(control<QLineEdit>(nd, "txtStats")->text(), "Analysis Point 1");
    EXPECT_EQ(control<QLabel>(nd, "lblAnalysisPoint")->text(),
              "Analysis Point 1: X =  50, Y =  90");
    EXPECT_EQ(nd.windowTitle(), QString("Analysis Point 1 Data  -  ") + kFixturePath);
}

TEST(ResultsFromFile, EscapeAsksEveryTimeTheFileIsOpened)
{
    auto run = makeResults(20, -1, -1);
    QTemporaryDir dir;
    const QString path = dir.filePath("ROAD1.VXA");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(resultsFileBytes(*run, kFixturePath, run->remarks)));
    }
    ScriptedPlatform p;
    ResultSession s(p);
    // Open, Esc, Yes; open again: Esc asks again, and so does the close box.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        p.clearCalls();
        ASSERT_TRUE(s.session.openPath(path));
        PointDataPage& data = s.pages->dataPage();
        ASSERT_TRUE(data.isVisible());
        QApplication::setActiveWindow(&data);
        p.answerMessage(MessageButton::Yes);
        QTest::keyClick(&data, Qt::Key_Escape);
        ASSERT_EQ(p.messages().size(), 1u);
        EXPECT_EQ(p.lastMessage().text, "Do you wish to close this file?");
        EXPECT_EQ(s.session.results, nullptr);
        EXPECT_EQ(s.pages->shownPage(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    p.clearCalls();
    ASSERT_TRUE(s.session.openPath(path));
    p.answerMessage(MessageButton::No);
    EXPECT_FALSE(s.pages->dataPage().close());
    EXPECT_EQ(p.messages().size(), 1u);
    EXPECT_NE(s.session.results, nullptr);
}

TEST(FinalOptions, ShownCentredAcrossAtItsDesignedTop)
{
    ScriptedPlatform p;
    p.setScreenSize({1280, 1024});
    ResultSession s(p);
    s.viewResults(makeResults(20, -1, -1));
    control<QPushButton>(s.pages->rocksStoppedPage(), "cmdNext")->click();
    FinalOptionsPage& last = s.pages->finalOptionsPage();
    ASSERT_TRUE(last.isVisible());
    EXPECT_EQ(last.frameGeometry().x(), (1280 - last.frameGeometry().width()) / 2);
    EXPECT_EQ(last.geometry().y(), tw(1800));
}

TEST(FinalOptions, EscapeAsksAndNoKeepsTheFileOpen)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, -1, -1));
    FinalOptionsPage& last = s.pages->finalOptionsPage();
    control<QPushButton>(s.pages->rocksStoppedPage(), "cmdNext")->click();
    ASSERT_TRUE(last.isVisible());
    last.activateWindow();
    QApplication::setActiveWindow(&last);
    p.answerMessage(MessageButton::No);
    QTest::keyClick(&last, Qt::Key_Escape);
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.lastMessage().text, "Do you wish to close this file?");
    EXPECT_EQ(p.lastMessage().title, "Close");
    EXPECT_EQ(p.lastMessage().helpTopic, 58);
    EXPECT_TRUE(last.isVisible());
    EXPECT_NE(s.session.results, nullptr);
    p.answerMessage(MessageButton::Yes);
    QTest::keyClick(&last, Qt::Key_Escape);
    EXPECT_EQ(s.session.fileState().closeReason(), FileState::CloseReason::Escape);
    EXPECT_EQ(s.pages->shownPage(), nullptr);
    EXPECT_EQ(s.session.results, nullptr);
}

TEST(ResultPages, CloseBoxOnADataPageAsksFirst)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, -1, -1));
    PointDataPage& data = s.pages->dataPage();
    p.answerMessage(MessageButton::No);
    EXPECT_FALSE(data.close());
    EXPECT_TRUE(data.isVisible());
    EXPECT_EQ(p.lastMessage().text, "Do you wish to close this file?");
}

TEST(ResultPages, GridPagesRewriteTheirHeadingsAndFollowTheFourteenRowRule)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, -1, -1));
    CellEndPage& cells = s.pages->cellEndPage();
    GridControl& g = *control<GridControl>(cells, "grdDataCollected");
    g.setText(0, 1, "changed");
    p.answerMessage(MessageButton::No);
    for (int i = 0; i < 10 && s.pages->shownPage() != &cells; ++i)
        nextOf(s.pages->shownPage())->click();
    EXPECT_TRUE(cells.isVisible());
    const QStringList heads{"Cell No.",           "Max. Velocity",      "Avg. Velocity",
                            "Std. Dev. Velocity", "Max. Bounce Height", "Avg. Bounce Height"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(g.text(0, c), heads[c]);
    EXPECT_EQ(g.text(3, 0), " 3");
    EXPECT_EQ(g.text(3, 1), "No rocks");
    EXPECT_EQ(g.text(3, 2), "past end of cell");
    // 4 rows: height 115 + 4 x 255 twips, no scroll bar.
    EXPECT_EQ(g.height(), tw(115 + 4 * 255));
    EXPECT_EQ(g.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(g.alignment(1, 1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(control<QLabel>(cells, "lblVelocityUnits")->text(), "Velocity Units: ft/sec");
    // Every text fits its column whole: the data cells with the grid's inset, the
    // headings with the style's header margins.
    const QFontMetrics fm(g.font());
    const int headerMargin = g.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &g);
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < 6; ++c) {
            const int margin = r == 0 || c == 0 ? headerMargin : GridControl::textMargin;
            EXPECT_LE(fm.horizontalAdvance(g.text(r, c)) + 2 * margin, g.colWidth(c))
                << "row " << r << " column " << c << ": " << g.text(r, c).toStdString();
        }

    control<QPushButton>(cells, "cmdNext")->click();
    RocksStoppedPage& stopped = s.pages->rocksStoppedPage();
    GridControl& r = *control<GridControl>(stopped, "grdRocksStopped");
    EXPECT_EQ(r.text(0, 0), "X Interval");
    EXPECT_EQ(r.text(0, 1), "Rocks Stopped");
    // A slope ending at 200: 20 rows of 10 ft and the heading: the designed height.
    ASSERT_EQ(r.rows(), 21);
    EXPECT_EQ(r.text(1, 0), " 0 To  10 ft");
    EXPECT_EQ(r.text(13, 1), " 10");
    EXPECT_EQ(r.height(), tw(3375));
    EXPECT_EQ(r.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(r.colWidth(1), tw((5175 - 250) / 2));
}

TEST(ResultPages, StatisticsPageTakesEscOnlyWhenNoButtonHasTheFocus)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, -1, -1));
    p.answerMessage(MessageButton::Yes);
    control<QPushButton>(s.pages->dataPage(), "cmdNext")->click();
    StatisticsPage& stats = s.pages->statsPage();
    ASSERT_TRUE(stats.isVisible());
    QApplication::setActiveWindow(&stats);
    control<QPushButton>(stats, "cmdNext")->setFocus();
    QTest::keyClick(control<QPushButton>(stats, "cmdNext"), Qt::Key_Escape);
    EXPECT_EQ(p.messages().size(), 1u); // only the statistics question
    stats.setFocus();
    p.answerMessage(MessageButton::No);
    QTest::keyClick(&stats, Qt::Key_Escape);
    ASSERT_EQ(p.messages().size(), 2u);
    EXPECT_EQ(p.lastMessage().text, "Do you wish to close this file?");
    EXPECT_TRUE(stats.isVisible());
}

TEST(ResultPages, MainWindowDisabledWhileAPageIsShown)
{
    ScriptedPlatform p;
    ResultSession s(p);
    QWidget main;
    s.session.setMainWindow(&main);
    main.show();
    s.viewResults(makeResults(20, -1, -1));
    EXPECT_FALSE(s.session.mainWindowEnabled());
    p.answerMessage(MessageButton::No);
    control<QPushButton>(s.pages->dataPage(), "cmdNext")->click();
    EXPECT_FALSE(s.session.mainWindowEnabled());
    s.session.beginClose(FileState::CloseReason::Button);
    s.session.closeFile();
    EXPECT_TRUE(s.session.mainWindowEnabled());
    // The main window itself stays enabled: the pages it owns must stay usable.
    EXPECT_TRUE(main.isEnabled());
}

TEST(FinalOptions, CancelledSavesShowNothingAndKeepTheScreen)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, -1, -1));
    FinalOptionsPage& last = s.pages->finalOptionsPage();
    control<QPushButton>(s.pages->rocksStoppedPage(), "cmdNext")->click();
    p.cancelSave();
    control<QPushButton>(last, "cmdSave")->click();
    p.cancelSave();
    control<QPushButton>(last, "cmdSaveDoc")->click();
    EXPECT_TRUE(p.messages().empty());
    EXPECT_TRUE(last.isVisible());
    ASSERT_EQ(p.saveDialogs().size(), 2u);
    EXPECT_EQ(p.saveDialogs()[0].filter, "VEXA File (*.vxa)|*.vxa");
    EXPECT_EQ(p.saveDialogs()[1].filter, "Text File (*.doc)|*.doc");
    // The input file's name with each file's extension, in its folder.
    const QString input = QString::fromStdString(s.session.project.currentPath);
    ASSERT_TRUE(input.endsWith(".dat", Qt::CaseInsensitive)) << input.toStdString();
    EXPECT_EQ(p.saveDialogs()[0].proposedName, input.chopped(3) + "vxa");
    EXPECT_EQ(p.saveDialogs()[1].proposedName, input.chopped(3) + "doc");
}

TEST(ResultPages, PrintButtonPrintsThePageShown)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, -1, -1));
    QTemporaryDir dir;
    p.answerPrint(1, dir.filePath("data.pdf"));
    control<QPushButton>(s.pages->dataPage(), "cmdPrint")->click();
    EXPECT_EQ(p.printDialogCount(), 1);
    QFile pdf(dir.filePath("data.pdf"));
    EXPECT_TRUE(pdf.exists());
    EXPECT_GT(pdf.size(), 1000);
    EXPECT_TRUE(s.pages->dataPage().isVisible());
}

TEST(FinalOptions, ReplacingAFileRetitlesTheTwoPointPages)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, 9, -1));
    QTemporaryDir dir;
    const QString target = dir.filePath("OLD.VXA");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    control<QPushButton>(s.pages->rocksStoppedPage(), "cmdNext")->click();
    p.answerSave(target);
    p.answerMessage(MessageButton::Yes); // "This file already exists."
    control<QPushButton>(s.pages->finalOptionsPage(), "cmdSave")->click();
    EXPECT_EQ(s.pages->dataPage().windowTitle(), "Analysis Point 1 Data  -  " + target);
    EXPECT_EQ(s.pages->statsPage().windowTitle(), "A.P. 1 Statistical Analysis  -  " + target);
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readLine().startsWith(
        "\"Output File From Vexaland Rock-Fall Simulation Program, Version 4\""));
    // A distribution built after the save shows the new path too.
    control<QPushButton>(s.pages->finalOptionsPage(), "cmdAgain")->click();
    p.answerMessage(MessageButton::No);
    for (int i = 0; i < 5 && s.pages->shownPage()->objectName() != "frmAPBounce2"; ++i)
        nextOf(s.pages->shownPage())->click();
    ASSERT_EQ(s.pages->shownPage(), &s.pages->graphPage(GraphId::Bounce2));
    EXPECT_EQ(s.pages->shownPage()->windowTitle(),
              "A.P. 2 Bounce Height Distribution  -  " + target);
}

TEST(ResultsFromFile, AFileCutShortShowsTheOpenMessageAndNoPage)
{
    auto run = makeResults(20, -1, -1);
    const std::string bytes = resultsFileBytes(*run, kFixturePath, run->remarks);
    QTemporaryDir dir;
    const QString path = dir.filePath("CUT.VXA");
    {
        QFile cut(path);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(bytes.data(), static_cast<qint64>(bytes.size() / 2));
    }
    ScriptedPlatform p;
    ResultSession s(p);
    p.answerMessage(MessageButton::Ok);
    EXPECT_FALSE(s.session.openPath(path));
    EXPECT_EQ(p.lastMessage().helpTopic, 40);
    EXPECT_EQ(p.lastMessage().title, "File Error");
    EXPECT_EQ(s.pages->shownPage(), nullptr);
}
