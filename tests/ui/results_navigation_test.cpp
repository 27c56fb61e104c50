// The paths through the result and graph pages, as tables of pages shown after each
// Next and Back.
#include "io/results_file.h"
#include "results_fixture.h"
#include "ui/results/final/final_options_page.h"
#include "ui/results/graphs/graph_page.h"
#include "ui/results/table_pages.h"
#include "ui/results/point_pages.h"
#include "ui/support/scripted_platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::test;

namespace {

// "data1", "stats3", "nodata2", a graph page's name, "cells", "stopped", "last",
// "slope" or "none".
std::string where(ResultSession& s)
{
    QWidget* page = s.pages->shownPage();
    if (!page)
        return s.view().isVisible() ? "slope" : "none";
    const QString name = page->objectName();
    auto point = [&](const char* kind) {
        const auto* box = page->findChild<QLineEdit*>("txtStats");
        return std::string(kind) + box->text().right(1).toStdString();
    };
    if (name == "frmAnalysisPointData")
        return point("data");
    if (name == "frmStats")
        return point("stats");
    if (name == "frmNoAnalysisPointData")
        return point("nodata");
    if (name == "frmDataCollected")
        return "cells";
    if (name == "frmRocksStopped")
        return "stopped";
    if (name == "frmLast")
        return "last";
    return name.toStdString();
}

// N: Next; Y / n: Next answering Yes / No to the statistics question; B: Back.
struct Step
{
    char action;
    const char* expected;
};

void walk(ScriptedPlatform& p, ResultSession& s, const std::vector<Step>& steps)
{
    int i = 0;
    for (const Step& step : steps) {
        QWidget* page = s.pages->shownPage();
        ASSERT_NE(page, nullptr) << "no page before step " << i;
        const bool back = step.action == 'B';
        QPushButton* button = page->findChild<QPushButton*>(back ? "cmdBack" : "cmdNext");
        if (!button)
            button = page->findChild<QPushButton*>("cmdNextGraph");
        ASSERT_NE(button, nullptr) << where(s);
        ASSERT_TRUE(button->isVisible()) << "button hidden on " << where(s) << " at step " << i;
        if (step.action == 'Y' || step.action == 'n')
            p.answerMessage(step.action == 'Y' ? MessageButton::Yes : MessageButton::No);
        button->click();
        EXPECT_EQ(p.pendingAnswers(), 0) << "the statistics question was not asked at step " << i;
        EXPECT_EQ(where(s), step.expected) << "after step " << i << " (" << step.action << ")";
        ++i;
    }
}

const char* kQuestion = "Do you wish to view the statistical analyses for analysis points?";

} // namespace

TEST(ResultsNavigation, OnePointStatisticsDeclinedAndAskedAgainAfterTheSlopeView)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, -1, -1));
    EXPECT_EQ(where(s), "data1");
    walk(p, s, {{'n', "frmAPBounce"}, {'B', "data1"}, {'B', "slope"}});
    EXPECT_FALSE(s.pages->nav.statisticsAsked);
    s.view().viewResults();
    walk(p, s,
         {{'n', "frmAPBounce"},
          {'N', "frmAPVelocity"},
          {'N', "frmBounceHeight"},
          {'N', "frmVelocityGraph"},
          {'N', "cells"},
          {'N', "stopped"},
          {'N', "last"},
          {'B', "stopped"},
          {'B', "cells"},
          {'B', "frmVelocityGraph"},
          {'B', "frmBounceHeight"},
          {'B', "frmAPVelocity"},
          {'B', "frmAPBounce"},
          {'B', "data1"}});
    const auto m = p.messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1].text, kQuestion);
    EXPECT_EQ(m[1].title, "Optional Statistical Analysis");
    EXPECT_EQ(m[1].helpTopic, 44);
    EXPECT_EQ(m[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(m[1].icon, MessageIcon::Question);
}

TEST(ResultsNavigation, ThreePointsPassedWithStatisticsTheWholeWayAndBack)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, 8, 12));
    walk(p, s,
         {{'Y', "stats1"},
          {'N', "data2"},
          {'N', "stats2"},
          {'N', "data3"},
          {'N', "stats3"},
          {'N', "frmAPBounce"},
          {'N', "frmAPBounce2"},
          {'N', "frmAPBounce3"},
          {'N', "frmAPVelocity"},
          {'N', "frmAPVelocity2"},
          {'N', "frmAPVelocity3"},
          {'N', "frmBounceHeight"},
          {'N', "frmVelocityGraph"},
          {'N', "cells"},
          {'N', "stopped"},
          {'N', "last"},
          {'B', "stopped"},
          {'B', "cells"},
          {'B', "frmVelocityGraph"},
          {'B', "frmBounceHeight"},
          {'B', "frmAPVelocity3"},
          {'B', "frmAPVelocity2"},
          {'B', "frmAPVelocity"},
          {'B', "frmAPBounce3"},
          {'B', "frmAPBounce2"},
          {'B', "frmAPBounce"},
          {'B', "stats3"},
          {'B', "data3"},
          {'B', "stats2"},
          {'B', "data2"},
          {'B', "stats1"},
          {'B', "data1"},
          {'B', "slope"}});
    EXPECT_EQ(s.view().counterRollingText(), "Rocks Rolled:  20");
    EXPECT_EQ(s.view().counterLeftText(), "Rocks Left to Roll:  0");
}

TEST(ResultsNavigation, ThreePointsWithPointTwoPassedByNoneAndStatistics)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, 0, 12));
    walk(p, s, {{'Y', "stats1"},          {'N', "nodata2"},        {'N', "stats3"},
                {'B', "data3"},           {'N', "stats3"},         {'N', "frmAPBounce"},
                {'N', "frmAPBounce3"},    {'N', "frmAPVelocity"},  {'N', "frmAPVelocity3"},
                {'N', "frmBounceHeight"}, {'B', "frmAPVelocity3"}, {'B', "frmAPVelocity"},
                {'B', "frmAPBounce3"},    {'B', "frmAPBounce"},    {'B', "stats3"},
                {'B', "data3"},           {'B', "nodata2"},        {'B', "stats1"},
                {'B', "data1"},           {'B', "slope"}});
    EXPECT_FALSE(s.pages->nav.showStatistics);
}

TEST(ResultsNavigation, NoDataPageToPointThreeTitlesTheStatisticsPageInFull)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, 0, 12));
    walk(p, s, {{'Y', "stats1"}, {'N', "nodata2"}, {'N', "stats3"}});
    EXPECT_EQ(s.pages->statsPage().windowTitle(),
              QString("Analysis Point 3 Statistical Analysis  -  ") + kFixturePath);
    EXPECT_EQ(s.pages->dataPage().windowTitle(),
              QString("Analysis Point 3 Data  -  ") + kFixturePath);
}

TEST(ResultsNavigation, TwoPointsWithPointTwoPassedByNone)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, 0, -1));
    walk(p, s,
         {{'Y', "stats1"},
          {'N', "nodata2"},
          {'N', "frmAPBounce"},
          {'B', "nodata2"},
          {'B', "stats1"}});
}

TEST(ResultsNavigation, PointOnePassedByNoneAndPointTwoPassed)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(0, 15, -1));
    EXPECT_EQ(where(s), "nodata1");
    walk(p, s,
         {{'N', "data2"},
          {'B', "nodata1"},
          {'N', "data2"},
          {'n', "frmAPBounce2"},
          {'N', "frmAPVelocity2"},
          {'N', "frmBounceHeight"},
          {'B', "frmAPVelocity2"},
          {'B', "frmAPBounce2"},
          {'B', "data2"},
          {'B', "nodata1"},
          {'B', "slope"}});
    // Back from point 1's no-data page leaves the statistics choice as it was.
    EXPECT_TRUE(s.pages->nav.statisticsAsked);
}

TEST(ResultsNavigation, PointOnePassedByNonePointsTwoAndThreePassed)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(0, 15, 9));
    walk(p, s,
         {{'N', "data2"},
          {'n', "data3"},
          {'N', "frmAPBounce2"},
          {'N', "frmAPBounce3"},
          {'N', "frmAPVelocity2"},
          {'N', "frmAPVelocity3"},
          {'N', "frmBounceHeight"},
          {'N', "frmVelocityGraph"},
          {'N', "cells"}});
}

TEST(ResultsNavigation, PointsOneAndThreePassedPointTwoNot)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, 0, 9));
    walk(p, s,
         {{'n', "nodata2"},
          {'N', "data3"},
          {'N', "frmAPBounce"},
          {'N', "frmAPBounce3"},
          {'N', "frmAPVelocity"},
          {'N', "frmAPVelocity3"},
          {'N', "frmBounceHeight"},
          {'B', "frmAPVelocity3"},
          {'B', "frmAPVelocity"},
          {'B', "frmAPBounce3"},
          {'B', "frmAPBounce"},
          {'B', "data3"},
          {'B', "nodata2"},
          {'B', "data1"}});
}

TEST(ResultsNavigation, NoPointPassed)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(0, 0, 0));
    EXPECT_EQ(where(s), "nodata1");
    walk(p, s,
         {{'N', "nodata2"},
          {'N', "nodata3"},
          {'N', "frmBounceHeight"},
          {'N', "frmVelocityGraph"},
          {'B', "frmBounceHeight"},
          {'B', "nodata3"},
          {'B', "nodata2"},
          {'B', "nodata1"},
          {'B', "slope"}});
}

TEST(ResultsNavigation, RemarksEditedOnPointTwoCarryOver)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, 8, 0));
    walk(p, s, {{'n', "data2"}});
    control<QPlainTextEdit>(s.pages->dataPage(), "txtRemarks")->setPlainText("Edited on point 2");
    walk(p, s, {{'N', "nodata3"}});
    EXPECT_EQ(control<QPlainTextEdit>(s.pages->noDataPage(), "txtRemarks")->toPlainText(),
              "Edited on point 2");
    // The pages keep the edit in their model; the results stay as the run left them.
    EXPECT_EQ(s.session.resultPagesModel.remarks, "Edited on point 2");
    EXPECT_EQ(s.session.results->remarks, "Talus above the road");
}

TEST(ResultsNavigation, EntryPagesShowThePointsTexts)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(0, 15, -1));
    NoPointDataPage& nd = s.pages->noDataPage();
    EXPECT_EQ(nd.windowTitle(), QString("Analysis Point 1 Data  -  ") + kFixturePath);
    // Ground Y 90.5 rounds half to even: 90.
    EXPECT_EQ(control<QLabel>(nd, "lblAnalysisPoint")->text(),
              "Analysis Point 1: X =  50, Y =  90");
    EXPECT_EQ(control<QLabel>(nd, "lblBanner")->text(), "(NO ROCKS PAST ANALYSIS POINT 1)");
    EXPECT_EQ(control<QLineEdit>(nd, "txtStats")->text(), "Analysis Point 1");
    EXPECT_EQ(control<QPlainTextEdit>(nd, "txtRemarks")->toPlainText(), "Talus above the road");
    EXPECT_EQ(control<QLabel>(nd, "lblRockInfo")->text(), "Spherical Rock:  1-ft dia., 86-lb");
    walk(p, s, {{'N', "data2"}});
    PointDataPage& d = s.pages->dataPage();
    EXPECT_EQ(control<QLabel>(d, "lblAnalysisPoint")->text(),
              "Analysis Point 2: X =  100, Y =  60");
    EXPECT_EQ(control<QLabel>(d, "lblRocksPast")->text(),
              "Total Rocks Passing Analysis Point:  15");
    EXPECT_EQ(control<QLabel>(d, "lblVelocity")->text(), "Velocity (ft/sec)");
    EXPECT_EQ(control<QLabel>(d, "lblBounceHeight")->text(), "Bounce Height (ft)");
    EXPECT_EQ(control<QLabel>(d, "lblKinetic")->text(), "Kinetic Energy (ft-lb)");
    // Velocities 14..17 cycling over 15 rocks: 14,15,16,17 x3, then 14,15,16.
    EXPECT_EQ(control<QLabel>(d, "lblMaxVelocity")->text(), "Maximum:  17");
    EXPECT_EQ(control<QLabel>(d, "lblMinVelocity")->text(), "Minimum:  14");
    EXPECT_EQ(control<QLabel>(d, "lblAvgVelocity")->text(), "Average:  15.4");
    EXPECT_EQ(control<QLabel>(d, "lblRockInfo")->text(), "Spherical Rock:  1-ft dia., 86-lb");
}

// The pages never make results up: without any, every entry shows nothing, says so, and
// leaves the session without results.
TEST(ResultsNavigation, EntriesWithoutResultsShowNothing)
{
    ScriptedPlatform p;
    ResultSession s(p);
    EXPECT_FALSE(s.pages->enterAfterRun());
    EXPECT_FALSE(s.pages->enterFromFile(ResultsFilePageTexts{}));
    EXPECT_FALSE(s.pages->viewResultsAgain());
    EXPECT_EQ(s.pages->shownPage(), nullptr);
    EXPECT_EQ(s.session.results, nullptr);
    EXPECT_EQ(s.session.resultPagesModel.paged, nullptr);
}
