// A design file on the desktop: File > Open fills the set-up screens from it, the run
// takes its barriers, a page per barrier follows the points' pages (and in the PDF), the
// Barriers screen refuses what the design file refuses, and Final Options saves a design
// that reads back.
#include "app/runner/runner_design.h"
#include "io/design_file.h"
#include "model/run_results.h"
#include "pdf_pages.h"
#include "ui/design/barriers_screen.h"
#include "ui/preview/preview_header_screen.h"
#include "ui/preview/cell_grid_screen.h"
#include "ui/results/final/final_options_page.h"
#include "ui/results/result_presenter.h"
#include "ui/screen_families.h"
#include "ui/setup/dimensions_screen.h"
#include "ui/setup/rock_specifications_screen.h"
#include "ui/shell/screen_help_topics.h"
#include "ui/shell/session.h"
#include "ui/slopeview/slope_profile_view.h"
#include "ui/support/find_control.h"
#include "ui/support/scripted_platform.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::test;

namespace {

const char* const kDesign = R"([slope]
input = "ROADCUT.DAT"

[run]
rocks = 60
diameter = 2
density = 165

[title-block]
project = "Route 9 cut"

[[barrier]]
name = "ditch fence"
kind = "fence"
x = 150
height = 6
capacity = 30000

[[line]]
name = "road edge"
x = 160
)";

class DesignDesktop : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        p.setScreenSize(QSize(1600, 1000));
        installScreenFamilies(session);
        pages = resultPresenter(session);
        ASSERT_TRUE(QFile::copy(QString(VEXA_EXAMPLES_DIR) + "/road_cut_catch_ditch.dat",
                                dir.filePath("ROADCUT.DAT")));
        design = write("road.toml", kDesign);
    }

    QString write(const QString& name, const char* text)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    }

    QWidget* partB()
    {
        QWidget* a = session.screens().existing<PreviewHeaderScreen>();
        EXPECT_TRUE(a && a->isVisible());
        control<QPushButton>(a, "cmdContinue")->click();
        return session.screens().existing<CellGridScreen>();
    }

    QTemporaryDir dir;
    QString design;
    ScriptedPlatform p;
    Session session{p};
    ResultPresenter* pages = nullptr;
};

TEST_F(DesignDesktop, OpenRunBarrierPagesSaveDesignAndPdf)
{
    ASSERT_TRUE(session.openPath(design));
    ASSERT_TRUE(session.design);
    EXPECT_EQ(session.design->barriers.size(), 2u);
    EXPECT_EQ(session.project.currentPath, dir.filePath("ROADCUT.DAT").toStdString());

    control<QPushButton>(partB(), "cmdContinue")->click();
    QWidget* rock = session.screens().existing<RockSpecificationsScreen>();
    ASSERT_TRUE(rock && rock->isVisible());
    EXPECT_EQ(control<QLineEdit>(rock, "txtNumberOfRocks")->text(), "60");
    EXPECT_EQ(control<QLineEdit>(rock, "txtRockDensity")->text(), "165");
    control<QPushButton>(rock, "cmdContinue")->click();
    QWidget* dims = session.screens().existing<DimensionsScreen>();
    ASSERT_TRUE(dims && dims->isVisible());
    EXPECT_EQ(control<QLineEdit>(dims, "txtDiameter")->text(), "2");
    control<QPushButton>(dims, "cmdStart")->click();
    control<QPushButton>(&session.screens().get<SlopeProfileView>(), "cmdResults")->click();
    ASSERT_TRUE(session.results);
    const RunResults& r = *session.results;
    ASSERT_EQ(r.barrierTally.size(), 2u);
    EXPECT_GT(r.barrierTally[0].reached, 0);

    // Next from the point pages to the barrier pages, then on to the first graph.
    std::vector<QString> seen;
    for (int i = 0; i < 12 && pages->shownPage(); ++i) {
        QWidget* page = pages->shownPage();
        seen.push_back(page->objectName() + ":" + page->windowTitle());
        if (page->objectName().startsWith("frmAP"))
            break;
        if (page->objectName() == "frmAnalysisPointData" && !pages->nav.statisticsAsked)
            p.answerMessage(MessageButton::No);
        if (page->objectName() == "frmBarrier") {
            const QString lines = control<QLabel>(page, "lblBarrier")->text();
            const BarrierTally& t =
                r.barrierTally[static_cast<size_t>(pages->nav.barrierShown - 1)];
            EXPECT_TRUE(lines.contains(QString("Rocks reaching it: %1 ").arg(t.reached)))
                << lines.toStdString();
            EXPECT_TRUE(lines.contains(QString("Stopped: %1 ").arg(t.stopped)))
                << lines.toStdString();
            // Print gives the page as the PDF report has it.
            if (pages->nav.barrierShown == 1) {
                const QString printed = dir.filePath("barrier-1.pdf");
                p.answerPrint(1, printed);
                control<QPushButton>(page, "cmdPrint")->click();
                EXPECT_TRUE(
                    pdfPageLines(printed, 1)
                        .join('\n')
                        .contains("VEXA Barrier 1: ditch fence - " + dir.filePath("ROADCUT.DAT")));
            }
        }
        control<QPushButton>(page, "cmdNext")->click();
    }
    ASSERT_GE(seen.size(), 4u);
    const size_t n = seen.size();
    EXPECT_TRUE(seen[n - 3].startsWith("frmBarrier:Barrier 1: ditch fence  -  "));
    EXPECT_TRUE(seen[n - 2].startsWith("frmBarrier:Barrier 2: road edge  -  "));
    EXPECT_TRUE(seen[n - 4].startsWith("frmAnalysisPoint")) << seen[n - 4].toStdString();
    EXPECT_TRUE(seen[n - 1].startsWith("frmAP")) << seen[n - 1].toStdString();

    // The PDF: the design's title block proposed, and the barrier pages after the points'.
    pages->finalOptionsPage().show();
    const QString pdf = dir.filePath("road.pdf");
    p.answerTitleBlock({"Route 9 cut, north", "Sta. 4", "", "", ""});
    p.answerSave(pdf);
    control<QPushButton>(&pages->finalOptionsPage(), "cmdSavePdf")->click();
    bool proposed = false;
    for (const PlatformCall& c : p.calls())
        proposed = proposed || (c.kind == CallKind::TitleBlock &&
                                c.proposedTitleBlock.project == "Route 9 cut");
    EXPECT_TRUE(proposed);
    const int count = pdfPageCount(pdf);
    ASSERT_GT(count, 0);
    int first = 0;
    for (int page = 1; page <= count && !first; ++page)
        if (pdfPageLines(pdf, page).join('\n').contains("VEXA Barrier 1: ditch fence"))
            first = page;
    ASSERT_GT(first, 1);
    EXPECT_TRUE(pdfPageLines(pdf, first).join('\n').contains("Design check (95 % values)"));
    EXPECT_TRUE(pdfPageLines(pdf, first + 1).join('\n').contains("VEXA Barrier 2: road edge"));
    EXPECT_TRUE(pdfPageLines(pdf, first - 1).join('\n').contains("Statistical Analysis") ||
                pdfPageLines(pdf, first - 1).join('\n').contains("Analysis Point"));
    // The design saved reads back with its barriers, its settings and the title block the
    // PDF was given.
    const QString saved = dir.filePath("saved.toml");
    p.answerSave(saved);
    control<QPushButton>(&pages->finalOptionsPage(), "cmdSaveDesign")->click();
    const DesignRead back = readDesignFile(saved.toStdString(), runner::designVocabulary());
    ASSERT_TRUE(back.ok) << back.error;
    ASSERT_EQ(back.design.barriers.size(), 2u);
    EXPECT_EQ(back.design.barriers[0].capacity, 30000);
    EXPECT_EQ(back.design.barriers[1].kind, Barrier::Kind::Line);
    std::map<std::string, std::string> entries;
    for (const DesignEntry& e : back.design.entries)
        entries[e.table + "." + e.key] = e.text;
    EXPECT_EQ(entries["run.rocks"], "60");
    EXPECT_EQ(entries["run.diameter"], "2");
    EXPECT_EQ(entries["title-block.project"], "Route 9 cut, north");
    EXPECT_EQ(entries["title-block.site"], "Sta. 4");
    EXPECT_EQ(entries["slope.input"], dir.filePath("ROADCUT.DAT").toStdString());
}

TEST_F(DesignDesktop, BarriersScreenRefusesAsTheDesignFileDoes)
{
    ASSERT_TRUE(session.openPath(design));
    QWidget* b = partB();
    ASSERT_TRUE(b);
    control<QAction>(b, "mnuBarriers")->trigger();
    auto* screen = session.screens().existing<BarriersScreen>();
    ASSERT_TRUE(screen && screen->isVisible());
    auto* grid = control<QTableWidget>(screen, "grdBarriers");
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 1)->text(), "fence");
    EXPECT_EQ(grid->item(1, 2)->text(), "160");

    struct Case
    {
        int row, column;
        const char* text;
        const char* message;
    };
    const Case refused[] = {
        {0, 3, "0", "Barrier 1 (height): 0 is outside a height above 0"},
        {0, 4, "75", "Barrier 1 (inclination): 75 is outside -60 to 60 degrees"},
        {0, 1, "net", "Barrier 1 (kind): give fence, wall or line"},
        {1, 2, "far", "Barrier 2 (x): a number is expected"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.message);
        const QString kept = grid->item(c.row, c.column)->text();
        grid->item(c.row, c.column)->setText(c.text);
        p.answerMessage(MessageButton::Ok);
        control<QPushButton>(screen, "cmdOK")->click();
        const MessageRequest m = p.lastMessage();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.title, "Error");
        EXPECT_EQ(m.helpTopic, screenHelp::barriers);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(grid->currentRow(), c.row);
        EXPECT_EQ(grid->currentColumn(), c.column);
        EXPECT_EQ(session.design->barriers[0].height, 6); // nothing taken yet
        grid->item(c.row, c.column)->setText(kept);
    }

    // A wall in place of the fence, and a third row added: taken on OK.
    grid->item(0, 1)->setText("wall");
    grid->item(0, 6)->setText("0.4");
    grid->item(0, 7)->setText("0.8");
    control<QPushButton>(screen, "cmdAddBarrier")->click();
    grid->item(2, 2)->setText("120");
    control<QPushButton>(screen, "cmdOK")->click();
    EXPECT_FALSE(screen->isVisible());
    ASSERT_EQ(session.design->barriers.size(), 3u);
    EXPECT_EQ(session.design->barriers[0].kind, Barrier::Kind::Wall);
    EXPECT_EQ(session.design->barriers[0].normalCoefficient, 0.4);
    EXPECT_EQ(session.design->barriers[2].x, 120);
}

TEST_F(DesignDesktop, BadDesignsAreRefusedWithTheirPlace)
{
    struct Case
    {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"[run]\nrokcs = 5\n", "bad.toml, line 2 (run.rokcs): unknown key; did you mean rocks?"},
        {"[run]\nrocks = 5\n", "bad.toml: no slope; give [slope] input = \"FILE.dat\""},
        {"[slope]\nimport = \"p.csv\"\n",
         "bad.toml: this design imports its slope profile; run it with vexa-run, or give "
         "[slope] input = \"FILE.dat\""},
        {"[slope]\ninput = \"road.toml\"\n",
         "bad.toml, line 2 (slope.input): name an input data file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        p.answerMessage(MessageButton::Ok);
        EXPECT_FALSE(session.openPath(write("bad.toml", c.text)));
        EXPECT_EQ(p.lastMessage().text, c.message);
        EXPECT_FALSE(session.design);
        EXPECT_EQ(session.screens().existing<PreviewHeaderScreen>(), nullptr);
    }
}

} // namespace

namespace {

// A slope opened alone gains a design of its own when barriers are given to it.
TEST_F(DesignDesktop, BarriersGivenToASlopeOpenedAloneMakeItsDesign)
{
    ASSERT_TRUE(session.openPath(dir.filePath("ROADCUT.DAT")));
    EXPECT_FALSE(session.design);
    QWidget* b = partB();
    ASSERT_TRUE(b);
    control<QAction>(b, "mnuBarriers")->trigger();
    auto* screen = session.screens().existing<BarriersScreen>();
    ASSERT_TRUE(screen && screen->isVisible());
    auto* grid = control<QTableWidget>(screen, "grdBarriers");
    EXPECT_EQ(grid->rowCount(), 0);
    control<QPushButton>(screen, "cmdAddBarrier")->click();
    grid->item(0, 2)->setText("150");
    control<QPushButton>(screen, "cmdOK")->click();
    ASSERT_TRUE(session.design);
    ASSERT_EQ(session.design->barriers.size(), 1u);
    EXPECT_EQ(session.design->barriers[0].kind, Barrier::Kind::Fence);
    EXPECT_EQ(session.design->barriers[0].x, 150);
    // Cancel keeps what OK took.
    control<QAction>(b, "mnuBarriers")->trigger();
    grid->setCurrentCell(0, 0);
    control<QPushButton>(screen, "cmdRemoveBarrier")->click();
    EXPECT_EQ(grid->rowCount(), 0);
    control<QPushButton>(screen, "cmdCancel")->click();
    EXPECT_EQ(session.design->barriers.size(), 1u);
}

} // namespace
