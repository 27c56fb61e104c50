// The whole road on an example slope through the real screens: open, preview, set
// up, run, page through every result, save the results file and the report, open the
// results file again and find the same pages; and a second run from the final options.
#include "app/runner/runner.h"
#include "app/runner_pdf/runner_pdf.h"
#include "io/run_checks.h"
#include "io/text_report.h"
#include "model/run_results.h"
#include "pdf_pages.h"
#include "results_fixture.h"
#include "sim/random_source.h"
#include "sim/run_simulation.h"
#include "ui/report/path_density.h"
#include "ui/report/run_path_density.h"
#include "ui/preview/preview_header_screen.h"
#include "ui/preview/cell_grid_screen.h"
#include "ui/results/final/final_options_page.h"
#include "ui/results/graphs/graph_control.h"
#include "ui/results/graphs/graph_page.h"
#include "ui/results/grid_control.h"
#include "ui/results/table_pages.h"
#include "ui/results/point_pages.h"
#include "ui/screen_families.h"
#include "ui/setup/dimensions_screen.h"
#include "ui/setup/rock_specifications_screen.h"
#include "ui/setup/setup_state.h"
#include "ui/slopeview/slope_profile_view.h"
#include "ui/support/find_control.h"
#include "ui/support/scripted_platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

using namespace vexa;
using namespace vexa::test;

namespace {

QPushButton* button(QWidget* window, const char* name)
{
    return window ? window->findChild<QPushButton*>(name) : nullptr;
}

// Everything a page shows: caption, label and box texts, grid cells, chart points.
struct PageContent
{
    QStringList texts;
    std::vector<ChartPoint> points;
    QString bottomTitle, leftTitle;
};

PageContent contentOf(QWidget* page)
{
    PageContent c;
    c.texts << page->windowTitle();
    for (auto* l : page->findChildren<QLabel*>())
        if (l->objectName() != "gridCorner" && l->objectName() != "Picture1")
            c.texts << l->objectName() + "=" + l->text();
    for (auto* e : page->findChildren<QLineEdit*>())
        c.texts << e->objectName() + "=" + e->text();
    for (auto* e : page->findChildren<QPlainTextEdit*>())
        c.texts << e->objectName() + "=" + e->toPlainText();
    for (auto* g : page->findChildren<GridControl*>())
        for (int r = 0; r < g->rows(); ++r)
            for (int col = 0; col < g->cols(); ++col)
                c.texts << QString("%1[%2,%3]=%4")
                               .arg(g->objectName())
                               .arg(r)
                               .arg(col)
                               .arg(g->text(r, col));
    if (auto* chart = page->findChild<GraphControl*>()) {
        c.points = chart->data().points;
        c.bottomTitle = chart->bottomTitle();
        c.leftTitle = chart->leftTitle();
    }
    return c;
}

// A key for the page and the point it shows.
std::string key(QWidget* page)
{
    std::string k = page->objectName().toStdString();
    if (auto* box = page->findChild<QLineEdit*>("txtStats"))
        k += ":" + box->text().toStdString();
    return k;
}

class EndToEnd : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        p.setScreenSize(QSize(1600, 1000));
        installScreenFamilies(session);
        pages = resultPresenter(session);
        ASSERT_NE(pages, nullptr);
        const QString source = QString(VEXA_EXAMPLES_DIR) + "/road_cut_catch_ditch.dat";
        slopeFile = dir.filePath("ROADCUT.DAT");
        ASSERT_TRUE(QFile::copy(source, slopeFile));
    }

    // Open, preview A and B, the two setup screens, the run, View Results.
    void runToResults(bool open = true)
    {
        if (open) {
            ASSERT_TRUE(session.openPath(slopeFile));
        }
        QWidget* a = session.screens().existing<PreviewHeaderScreen>();
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible());
        button(a, "cmdContinue")->click();
        QWidget* b = session.screens().existing<CellGridScreen>();
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible());
        button(b, "cmdContinue")->click();
        QWidget* rock = session.screens().existing<RockSpecificationsScreen>();
        ASSERT_NE(rock, nullptr);
        ASSERT_TRUE(rock->isVisible());
        VEXA_CONTROL(rocks, QLineEdit, rock, "txtNumberOfRocks");
        rocks->setText("200");
        button(rock, "cmdContinue")->click();
        QWidget* dims = session.screens().existing<DimensionsScreen>();
        ASSERT_NE(dims, nullptr);
        ASSERT_TRUE(dims->isVisible());
        VEXA_CONTROL(diameter, QLineEdit, dims, "txtDiameter");
        diameter->setText("2");
        button(dims, "cmdStart")->click();
        QWidget* view = session.screens().existing<SlopeProfileView>();
        ASSERT_NE(view, nullptr);
        VEXA_CONTROL(results, QPushButton, view, "cmdResults");
        ASSERT_TRUE(results->isVisible());
        results->click();
        ASSERT_NE(pages->shownPage(), nullptr);
    }

    // Next through every page, answering the statistics question, up to `last`.
    std::map<std::string, PageContent> walkTo(const QString& last, bool statistics)
    {
        std::map<std::string, PageContent> seen;
        for (int i = 0; i < 40; ++i) {
            QWidget* page = pages->shownPage();
            if (!page)
                break;
            seen[key(page)] = contentOf(page);
            order.push_back(key(page));
            if (page->objectName() == last)
                break;
            if (page->objectName() == "frmAnalysisPointData" && !pages->nav.statisticsAsked)
                p.answerMessage(statistics ? MessageButton::Yes : MessageButton::No);
            QPushButton* next = button(page, "cmdNextGraph");
            if (!next || !next->isVisible())
                next = button(page, "cmdNext");
            next->click();
        }
        return seen;
    }

    QTemporaryDir dir;
    QString slopeFile;
    ScriptedPlatform p;
    Session session{p};
    ResultPresenter* pages = nullptr;
    std::vector<std::string> order;
};

} // namespace

TEST_F(EndToEnd, RunSaveAndOpenTheResultsFileAgain)
{
    runToResults();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const auto afterRun = walkTo("frmLast", true);
    const std::vector<std::string> expected{"frmAnalysisPointData:Analysis Point 1",
                                            "frmStats:Analysis Point 1",
                                            "frmAPBounce:Analysis Point 1",
                                            "frmAPVelocity:Analysis Point 1",
                                            "frmBounceHeight",
                                            "frmVelocityGraph",
                                            "frmDataCollected",
                                            "frmRocksStopped",
                                            "frmLast"};
    ASSERT_EQ(order, expected);
    const RunResults& run = *session.results;
    ASSERT_GT(run.tally[1].count, 0);
    EXPECT_EQ(afterRun.at("frmAnalysisPointData:Analysis Point 1")
                  .texts.contains("lblRockInfo=Spherical Rock:  2-ft dia., " +
                                  QString::number(run.displayMass) + "-lb"),
              true);

    FinalOptionsPage& last = pages->finalOptionsPage();
    const QString vxa = dir.filePath("road.vxa");
    p.answerSave(vxa);
    control<QPushButton>(last, "cmdSave")->click();
    EXPECT_TRUE(QFile::exists(vxa));
    const QString doc = dir.filePath("road.doc");
    p.answerSave(doc);
    control<QPushButton>(last, "cmdSaveDoc")->click();
    QFile report(doc);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QByteArray reportText = report.readAll();
    EXPECT_TRUE(reportText.startsWith("VEXA Input File -" + slopeFile.toLatin1() + "\r\n"));
    EXPECT_TRUE(reportText.contains("Analysis Point 1: X =  150"));
    EXPECT_TRUE(reportText.contains("Diameter:  2 ft"));
    // Nothing was edited: the screens hold what the input file and the settings say.
    const std::string fromInput = textReportBytes(
        reportTextsForRun(session.project, session.setup.texts, gatherRunSettings(session)),
        *session.results);
    EXPECT_EQ(reportText.toStdString(), fromInput);
    EXPECT_TRUE(last.isVisible());

    control<QPushButton>(last, "cmdClose")->click();
    EXPECT_EQ(pages->shownPage(), nullptr);
    EXPECT_EQ(session.results, nullptr);

    // The results file again, from the shell's open command.
    ASSERT_TRUE(session.openPath(vxa));
    order.clear();
    const auto fromFile = walkTo("frmRocksStopped", true);
    std::vector<std::string> expectedFromFile(expected.begin(), expected.end() - 1);
    ASSERT_EQ(order, expectedFromFile);
    for (const auto& [name, page] : fromFile) {
        const PageContent& before = afterRun.at(name);
        const bool graph =
            name.rfind("frmAP", 0) == 0 || name == "frmBounceHeight" || name == "frmVelocityGraph";
        if (graph)
            EXPECT_FALSE(before.points.empty()) << name;
        else
            EXPECT_GT(page.texts.size(), 4) << name;
        if (std::getenv("VEXA_DUMP_PAGES"))
            for (const QString& t : page.texts)
                std::printf("%s | %s\n", name.c_str(), t.toLatin1().constData());
        EXPECT_EQ(page.texts, before.texts) << name;
        EXPECT_EQ(page.bottomTitle, before.bottomTitle) << name;
        EXPECT_EQ(page.leftTitle, before.leftTitle) << name;
        ASSERT_EQ(page.points.size(), before.points.size()) << name;
        for (size_t i = 0; i < page.points.size(); ++i) {
            EXPECT_EQ(page.points[i].label, before.points[i].label) << name << " point " << i;
            // Chart values are stored with 7 significant digits.
            EXPECT_NEAR(page.points[i].value, before.points[i].value,
                        1e-6 * std::max(1.0f, std::fabs(before.points[i].value)))
                << name << " point " << i;
        }
    }
    QWidget* stopped = pages->shownPage();
    EXPECT_TRUE(button(stopped, "cmdClose")->isVisible());
    button(stopped, "cmdClose")->click();
    EXPECT_EQ(pages->shownPage(), nullptr);
}

TEST_F(EndToEnd, GoToInputFilePreviewAndRunAgain)
{
    runToResults();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    walkTo("frmLast", false);
    const std::shared_ptr<RunResults> first = session.results;
    const int firstCount = first->tally[1].count;
    const double firstMax = first->tally[1].maxVelocity;
    control<QPushButton>(pages->finalOptionsPage(), "cmdGoTo")->click();
    EXPECT_EQ(pages->shownPage(), nullptr);
    EXPECT_EQ(session.results, nullptr);
    EXPECT_EQ(session.fileState().stage(), FileState::Stage::ReturnedFromResults);
    QWidget* a = session.screens().existing<PreviewHeaderScreen>();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    VEXA_CONTROL(cells, QLineEdit, a, "txtCellNumberAnswer");
    EXPECT_EQ(cells->text(), "11");

    runToResults(false);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_NE(session.results, nullptr);
    EXPECT_NE(session.results.get(), first.get());
    EXPECT_FALSE(pages->nav.statisticsAsked);
    // The generator goes on: a second run of the same slope gives its own numbers.
    EXPECT_TRUE(session.results->tally[1].count != firstCount ||
                session.results->tally[1].maxVelocity != firstMax);
    order.clear();
    walkTo("frmLast", false);
    EXPECT_EQ(order.back(), "frmLast");
}

// The report's path density is left for a report to ask for, and is then counted as the
// rocks rolled: the run replayed from the generator's state at its start gives the
// desktop's own rocks, and the density counted alongside that replay.
TEST_F(EndToEnd, ThePathDensityIsCountedWhenAskedFromTheRunItself)
{
    const sim::Lcg24Random start = sim::processRandom();
    runToResults();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_NE(session.pathDensity, nullptr);

    sim::RunObserver none;
    PathDensityObserver alongside(session.project, none);
    sim::Lcg24Random replayRandom = start;
    RunResults replay;
    ASSERT_EQ(sim::runSimulation(session.project, runSettingsFrom(session.setup.runTexts()),
                                 alongside, replayRandom, replay)
                  .outcome,
              sim::RunOutcome::Completed);
    // The replay is the desktop's run, rock by rock.
    EXPECT_EQ(replay.tally[1].rockVelocity, session.results->tally[1].rockVelocity);
    EXPECT_EQ(replay.tally[1].rockBounce, session.results->tally[1].rockBounce);

    // Asking leaves the program's generator where the run left it, and counts once.
    const std::uint32_t after = sim::processRandom().state();
    const std::shared_ptr<const PathDensity> counted = session.pathDensity->density();
    EXPECT_EQ(sim::processRandom().state(), after);
    EXPECT_NE(after, start.state());
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(session.pathDensity->density(), counted);

    const std::shared_ptr<const PathDensity> expected = alongside.density();
    ASSERT_EQ(counted->columns(), expected->columns());
    ASSERT_EQ(counted->rows(), expected->rows());
    EXPECT_EQ(counted->bounds(), expected->bounds());
    EXPECT_GT(counted->maximum(), 0u);
    EXPECT_EQ(counted->maximum(), expected->maximum());
    int differing = 0;
    for (int row = 0; row < counted->rows(); ++row)
        for (int column = 0; column < counted->columns(); ++column)
            differing += counted->count(column, row) != expected->count(column, row);
    EXPECT_EQ(differing, 0);
}

// "Save Results as PDF Report", with the other saves, writes, through the save dialog,
// the same document as vexa-run --pdf with the same settings.
TEST_F(EndToEnd, FinalOptionsSavesTheWholeReportAsOnePdf)
{
    // The desktop run goes on with the process's generator where earlier runs of this
    // process left it; the runner starts its own from the same state.
    const std::uint32_t seed = sim::processRandom().state();
    runToResults();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    walkTo("frmLast", true);
    FinalOptionsPage& last = pages->finalOptionsPage();
    ASSERT_TRUE(last.isVisible());
    EXPECT_EQ(control<QPushButton>(last, "cmdSavePdf")->text(), "Save Results as PDF Report");
    EXPECT_GT(control<QPushButton>(last, "cmdSavePdf")->y(),
              control<QPushButton>(last, "cmdSaveDoc")->y());
    EXPECT_LT(control<QPushButton>(last, "cmdSavePdf")->y(),
              control<QPushButton>(last, "cmdGoTo")->y());
    EXPECT_LT(control<QPushButton>(last, "cmdGoTo")->y(),
              control<QPushButton>(last, "cmdClose")->y());
    EXPECT_LE(control<QPushButton>(last, "cmdSavePdf")->geometry().bottom(), last.height());

    // The title block comes first and is remembered in the user's settings (a folder of
    // the test's own here); Cancel there or in the save dialog saves nothing.
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    const TitleBlock block{"Route 12 widening", "Sta. 112+40", "County Roads", "A. Moss",
                           "B. Lane"};
    p.clearCalls();
    p.cancelTitleBlock();
    control<QPushButton>(last, "cmdSavePdf")->click();
    EXPECT_TRUE(p.saveDialogs().empty());
    p.answerTitleBlock(block);
    p.cancelSave();
    control<QPushButton>(last, "cmdSavePdf")->click();
    EXPECT_TRUE(p.messages().empty());
    EXPECT_EQ(QDir(dir.path()).entryList({"*.pdf"}).size(), 0);

    const QString pdf = dir.filePath("road.pdf");
    p.answerTitleBlock(block);
    p.answerSave(pdf);
    control<QPushButton>(last, "cmdSavePdf")->click();
    // The next report proposes what was given last.
    ASSERT_FALSE(p.calls().empty());
    const auto asked = std::find_if(p.calls().rbegin(), p.calls().rend(),
                                    [](const auto& c) { return c.kind == CallKind::TitleBlock; });
    ASSERT_NE(asked, p.calls().rend());
    EXPECT_EQ(asked->proposedTitleBlock.project, "Route 12 widening");
    EXPECT_EQ(asked->proposedTitleBlock.checker, "B. Lane");
    ASSERT_FALSE(p.saveDialogs().empty());
    const FileDialogRequest dialog = p.saveDialogs().back();
    EXPECT_EQ(dialog.filter, "PDF Report (*.pdf)|*.pdf");
    EXPECT_EQ(dialog.defaultExtension, "pdf");
    EXPECT_EQ(dialog.proposedName, dir.filePath("ROADCUT.pdf"));
    EXPECT_TRUE(p.messages().empty());
    EXPECT_TRUE(last.isVisible());

    // The paths came from the slope view: each pixel it keeps is black on its picture.
    auto* view = session.screens().existing<SlopeProfileView>();
    ASSERT_NE(view, nullptr);
    const QImage& paths = control<SlopePlotArea>(view, "picSlopeProfile")->paths().image();
    const QImage& picture = view->picture();
    ASSERT_EQ(paths.size(), picture.size());
    int pathPixels = 0;
    for (int y = 0; y < paths.height(); ++y)
        for (int x = 0; x < paths.width(); ++x)
            if (paths.pixelIndex(x, y) == 1) {
                ++pathPixels;
                ASSERT_EQ(picture.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
            }
    EXPECT_GT(pathPixels, 1000);

    const QString fromRunner = dir.filePath("runner.pdf");
    const std::unique_ptr<runner::PdfReports> reports = runner::makePdfReports();
    runner::RunnerEnvironment environment;
    environment.pdfReports = reports.get();
    std::ostringstream out, err;
    ASSERT_EQ(runner::runVexaRun({slopeFile.toStdString(), "--rocks", "200", "--diameter", "2",
                                  "--seed", std::to_string(seed), "--pdf",
                                  fromRunner.toStdString(), "--quiet", "--project",
                                  block.project, "--site", block.site, "--client", block.client,
                                  "--engineer", block.engineer, "--checker", block.checker},
                                 out, err, environment),
              runner::ExitDone)
        << err.str();
    // Title page, design summary, slope page, assumptions, then the eleven printed pages.
    const int pagesWritten = pdfPageCount(pdf);
    EXPECT_EQ(pagesWritten, 15);
    ASSERT_EQ(pagesWritten, pdfPageCount(fromRunner));
    for (int page = 1; page <= pagesWritten; ++page)
        EXPECT_EQ(pdfPageLines(pdf, page), pdfPageLines(fromRunner, page)) << "page " << page;
    EXPECT_TRUE(pdfPageLines(pdf, 1).contains("Project Route 12 widening"));

    // Saved again over the same file: Yes to the replace question makes the PDF the
    // current path, and the report still names the input on its pages.
    QFile::remove(fromRunner);
    p.answerTitleBlock(block);
    p.answerSave(pdf);
    p.answerMessage(MessageButton::Yes);
    control<QPushButton>(last, "cmdSavePdf")->click();
    EXPECT_EQ(session.project.currentPath, pdf.toStdString());
    EXPECT_EQ(pdfPageCount(pdf), pagesWritten);
    const QStringList first = pdfPageLines(pdf, 5);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.first(), "VEXA Input File - " + slopeFile);
    // The footer names the input by its name alone.
    EXPECT_TRUE(first.last().startsWith(QFileInfo(slopeFile).fileName() + " "));
    EXPECT_TRUE(first.last().endsWith(" Page 5 of " + QString::number(pagesWritten)));
    EXPECT_TRUE(pdfPageLines(pdf, pagesWritten).contains(slopeFile + " Total Rocks Rolled: 200"));
}

// Closing after a run with the results unsaved offers to save them, as for a changed
// input file: No closes, a cancelled save keeps everything open, Yes writes the file.
TEST_F(EndToEnd, ClosingWithUnsavedResultsOffersToSaveThem)
{
    runToResults();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    walkTo("frmLast", true);
    FinalOptionsPage& last = pages->finalOptionsPage();

    p.clearCalls();
    p.answerMessage(MessageButton::Yes);
    p.cancelSave();
    control<QPushButton>(last, "cmdClose")->click();
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages()[0].title, "Save Results");
    EXPECT_EQ(p.messages()[0].text,
              "The results of this run have not been saved. Do you wish to save them?");
    EXPECT_TRUE(last.isVisible());
    ASSERT_NE(session.results, nullptr);

    const QString vxa = dir.filePath("asked.vxa");
    p.answerMessage(MessageButton::Yes);
    p.answerSave(vxa);
    control<QPushButton>(last, "cmdClose")->click();
    EXPECT_TRUE(QFile::exists(vxa));
    EXPECT_EQ(pages->shownPage(), nullptr);
    EXPECT_EQ(session.results, nullptr);

    // Saved from the final options screen first: no question at all.
    runToResults();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    walkTo("frmLast", true);
    p.answerSave(dir.filePath("saved.vxa"));
    control<QPushButton>(pages->finalOptionsPage(), "cmdSave")->click();
    p.clearCalls();
    control<QPushButton>(pages->finalOptionsPage(), "cmdClose")->click();
    EXPECT_TRUE(p.messages().empty());
    EXPECT_EQ(pages->shownPage(), nullptr);

    // And No closes without saving.
    runToResults();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    walkTo("frmLast", true);
    p.clearCalls();
    p.answerMessage(MessageButton::No);
    control<QPushButton>(pages->finalOptionsPage(), "cmdClose")->click();
    EXPECT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(pages->shownPage(), nullptr);
}

// A reopened results file has no final options screen: its last page offers the PDF
// report, which leaves out the slope picture (no run drew one) and the input file and
// run settings pages (the results file holds neither), and the deliverable's front pages
// (the file keeps none of the rocks' own values), so no title block is asked for.
TEST_F(EndToEnd, AReopenedResultsFileSavesThePdfReportFromItsLastPage)
{
    runToResults();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    walkTo("frmLast", true);
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    const QString ranPdf = dir.filePath("ran.pdf");
    p.answerTitleBlock({"Route 12 widening", "Sta. 112+40", "County Roads", "A. Moss", "B. Lane"});
    p.answerSave(ranPdf);
    control<QPushButton>(pages->finalOptionsPage(), "cmdSavePdf")->click();
    const QString vxa = dir.filePath("again.vxa");
    p.answerSave(vxa);
    control<QPushButton>(pages->finalOptionsPage(), "cmdSave")->click();
    control<QPushButton>(pages->finalOptionsPage(), "cmdClose")->click();

    ASSERT_TRUE(session.openPath(vxa));
    order.clear();
    walkTo("frmRocksStopped", true);
    auto& stopped = dynamic_cast<RocksStoppedPage&>(*pages->shownPage());
    ASSERT_TRUE(control<QPushButton>(stopped, "cmdSavePdf")->isVisible());
    EXPECT_EQ(control<QPushButton>(stopped, "cmdSavePdf")->text(), "Save Results as PDF Report");
    EXPECT_LE(control<QPushButton>(stopped, "cmdSavePdf")->geometry().bottom(), stopped.height());
    EXPECT_GT(control<QPushButton>(stopped, "cmdSavePdf")->y(),
              control<QPushButton>(stopped, "cmdClose")->geometry().bottom());
    const QString pdf = dir.filePath("reopened.pdf");
    p.clearCalls();
    p.answerSave(pdf);
    control<QPushButton>(stopped, "cmdSavePdf")->click();
    EXPECT_TRUE(p.messages().empty());
    // The run's report less its four front pages, the input file and run settings pages
    // and its slope profile page, the rest alike but for the footers.
    constexpr int kFrontPages = 4;
    const int pagesWritten = pdfPageCount(pdf);
    ASSERT_EQ(pagesWritten, pdfPageCount(ranPdf) - kFrontPages - 3);
    for (int page = 1; page <= pagesWritten; ++page) {
        QStringList reopened = pdfPageLines(pdf, page);
        QStringList ran = pdfPageLines(ranPdf, page + kFrontPages + 2);
        ASSERT_FALSE(reopened.isEmpty());
        ASSERT_FALSE(ran.isEmpty());
        EXPECT_EQ(reopened.last(),
                  slopeFile + QString(" Page %1 of %2").arg(page).arg(pagesWritten));
        reopened.removeLast();
        ran.removeLast();
        EXPECT_EQ(reopened, ran) << "page " << page;
    }
}

// A slope of 250,000 ft gives a report of more than 500 pages: the save asks first, No
// writes nothing and Yes writes the whole report.
TEST_F(EndToEnd, AVeryLongPdfReportIsWrittenOnlyWhenTheUserSaysSo)
{
    QFile slope(slopeFile);
    ASSERT_TRUE(slope.open(QIODevice::WriteOnly | QIODevice::Truncate));
    slope.write("\"U.S.\",1,50,\"\",\"\",100000,100010,\"long\"\r\n"
                ".5,.9,.3,0,100000,250000,0\r\n");
    slope.close();
    runToResults();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    walkTo("frmLast", false);
    FinalOptionsPage& last = pages->finalOptionsPage();
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    const QString pdf = dir.filePath("long.pdf");
    for (const MessageButton answer : {MessageButton::No, MessageButton::Yes}) {
        p.clearCalls();
        p.answerTitleBlock({"Long slope", "", "", "", ""});
        p.answerSave(pdf);
        p.answerMessage(answer);
        control<QPushButton>(last, "cmdSavePdf")->click();
        ASSERT_EQ(p.messages().size(), 1u);
        EXPECT_EQ(p.messages()[0].title, "Warning");
        EXPECT_EQ(p.messages()[0].text,
                  "The report has more than 500 pages.\nDo you wish to save it?");
        EXPECT_EQ(QFile::exists(pdf), answer == MessageButton::Yes);
    }
    EXPECT_GT(pdfPageCount(pdf), 500);
}
