// Who owns the file screens and who each box or dialog belongs to: every screen is a
// window of its own owned by the main window, every box and dialog names the screen
// that asked, and that screen is in front with the keyboard again once it closes.
#include "model/run_results.h"
#include "ui/printing/print_job.h"
#include "ui/results/final/final_options_page.h"
#include "ui/results/result_presenter.h"
#include "ui/screen_families.h"
#include "ui/shell/main_window.h"
#include "ui/shell/screen_help_topics.h"
#include "ui/shell/session.h"
#include "ui/support/find_control.h"
#include "ui/support/scripted_platform.h"
#include "ui/wizard/import_review_screen.h"
#include "ui/wizard/wizard_screens.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace vexa;
using namespace vexa::test;

namespace {

QPushButton* button(QWidget* window, const char* name)
{
    return window ? window->findChild<QPushButton*>(name) : nullptr;
}

class WindowOwnership : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        p.setScreenSize(QSize(1600, 1000));
        installScreenFamilies(session);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        const QString source = QString(VEXA_EXAMPLES_DIR) + "/road_cut_catch_ditch.dat";
        slopeFile = dir.filePath("ROADCUT.DAT");
        ASSERT_TRUE(QFile::copy(source, slopeFile));
    }

    QWidget* shown(const char* name)
    {
        QWidget* w = main.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        EXPECT_NE(w, nullptr) << name;
        EXPECT_TRUE(w && w->isVisible()) << name;
        return w;
    }

    // Open, both previews, both set-up screens, the run, View Results.
    void runToResults()
    {
        ASSERT_TRUE(session.openPath(slopeFile));
        button(shown("frmInputFilePreview"), "cmdContinue")->click();
        ASSERT_TRUE(p.messageTexts().isEmpty()) << p.messageTexts().join("|").toStdString();
        button(shown("frmInputFilePreviewB"), "cmdContinue")->click();
        QWidget* rock = shown("frmRockSimulationSpecifications");
        ASSERT_NE(rock, nullptr);
        VEXA_CONTROL(rocks, QLineEdit, rock, "txtNumberOfRocks");
        rocks->setText("20");
        button(rock, "cmdContinue")->click();
        QWidget* dims = shown("frmDimensions");
        ASSERT_NE(dims, nullptr);
        VEXA_CONTROL(diameter, QLineEdit, dims, "txtDiameter");
        diameter->setText("1");
        button(dims, "cmdStart")->click();
        button(shown("frmSlopeProfile"), "cmdResults")->click();
        ASSERT_NE(resultPresenter(session)->shownPage(), nullptr);
    }

    // Next through every page, with the statistics, to the final options screen.
    ResultPresenter& walkToFinalOptions()
    {
        ResultPresenter& pages = *resultPresenter(session);
        for (int i = 0; i < 20 && pages.shownPage() && pages.shownPage() != &pages.finalOptionsPage();
             ++i) {
            QWidget* page = pages.shownPage();
            if (page->objectName() == "frmAnalysisPointData" && !pages.nav.statisticsAsked)
                p.answerMessage(MessageButton::Yes);
            QPushButton* next = button(page, "cmdNextGraph");
            if (!next || !next->isVisible())
                next = button(page, "cmdNext");
            next->click();
        }
        EXPECT_EQ(pages.shownPage(), &pages.finalOptionsPage());
        p.clearCalls();
        return pages;
    }

    // The screen that asked is the front screen and active. (Whether it is brought
    // forward after a window manager gave the keyboard away is for the X smoke test:
    // the offscreen platform never takes it from the screen.)
    void expectInFront(QWidget* screen)
    {
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isVisible()) << screen->objectName().toStdString();
        EXPECT_EQ(session.frontScreen(), screen);
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen)) << screen->objectName().toStdString();
        EXPECT_FALSE(session.mainWindowEnabled());
    }

    QTemporaryDir dir;
    QString slopeFile;
    ScriptedPlatform p;
    Session session{p};
    MainWindow main{session};
};

TEST_F(WindowOwnership, EveryScreenOfTheRoadIsAWindowOwnedByTheMainWindow)
{
    main.newInputFile();
    runToResults();
    ASSERT_FALSE(HasFatalFailure());
    ResultPresenter& pages = walkToFinalOptions();
    ASSERT_FALSE(HasFatalFailure());
    const char* names[] = {"frmInputFileSpecifications",
                           "frmInputFilePreview",
                           "frmInputFilePreviewB",
                           "frmRockSimulationSpecifications",
                           "frmDimensions",
                           "frmSlopeProfile",
                           "frmAnalysisPointData",
                           "frmStats",
                           "frmAPBounce",
                           "frmAPVelocity",
                           "frmBounceHeight",
                           "frmVelocityGraph",
                           "frmDataCollected",
                           "frmRocksStopped",
                           "frmLast"};
    for (const char* name : names) {
        QWidget* screen = main.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        ASSERT_NE(screen, nullptr) << name;
        EXPECT_EQ(screen->parentWidget(), &main) << name;
        EXPECT_TRUE(screen->isWindow()) << name;
    }
    // The print progress window too.
    p.answerPrint(1);
    button(&pages.finalOptionsPage(), "cmdBack")->click();
    button(pages.shownPage(), "cmdPrint")->click();
    ASSERT_NE(session.screens().existing<PrintProgressWindow>(), nullptr);
    EXPECT_EQ(session.screens().existing<PrintProgressWindow>()->parentWidget(), &main);
}

TEST_F(WindowOwnership, TheOpenDialogAndAFileErrorBelongToTheMainWindow)
{
    // A file that fails to read opens no preview: the error box is the main window's.
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    const Case cases[] = {
        {"SHORT.DAT", "\"U.S.\",1,25,\"\",\"\",100,110,\"x\"\r\n1,1,1,1,1,1\r\n",
         "There is an error in your file.\nReading stopped at line 2. Expected there: cell 1 as "
         "seven numbers separated by commas."},
        {"OLD.DAT", "1,5,1\r\n",
         "This file is not compatible with VEXA.\nReading stopped at line 1. Expected there: the "
         "number of cells, analysis point 1 and the starting zone's Y-base and Y-top, separated "
         "by commas."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile broken(dir.filePath(c.name));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(c.bytes);
        broken.close();
        p.clearCalls();
        p.answerOpen(broken.fileName());
        p.answerMessage(MessageButton::Ok);
        main.openCommand();

        ASSERT_EQ(p.calls().size(), 2u);
        EXPECT_EQ(p.calls()[0].kind, CallKind::OpenFile);
        EXPECT_EQ(p.calls()[0].asker, &main);
        EXPECT_EQ(p.calls()[1].message.text, c.message);
        EXPECT_EQ(p.calls()[1].asker, &main);
        EXPECT_EQ(session.frontScreen(), nullptr);
        EXPECT_TRUE(session.mainWindowEnabled());
    }
}

TEST_F(WindowOwnership, ACancelledSaveOnCloseLeavesTheResultPageInFront)
{
    runToResults();
    ASSERT_FALSE(HasFatalFailure());
    QWidget* page = resultPresenter(session)->shownPage();
    // The remarks edited on part A before the run.
    auto* remarks = main.findChild<QPlainTextEdit*>("txtRemarks");
    ASSERT_NE(remarks, nullptr);
    remarks->setPlainText("Edited remarks");
    session.project.fileModified = true;
    p.answerMessage(MessageButton::Yes); // Do you wish to close this file?
    p.answerMessage(MessageButton::Yes); // File May Have Changed. Do You Wish to Save?
    p.cancelSave();
    page->activateWindow();
    QApplication::setActiveWindow(page);
    QTest::keyClick(page, Qt::Key_Escape);

    ASSERT_EQ(p.calls().size(), 3u);
    for (const PlatformCall& call : p.calls())
        EXPECT_EQ(call.asker, page) << describe(call).toStdString();
    EXPECT_EQ(p.calls()[2].kind, CallKind::SaveFile);
    expectInFront(page);
}

TEST_F(WindowOwnership, ARefusedReplaceAndACancelledSaveLeaveFinalOptionsInFront)
{
    runToResults();
    ASSERT_FALSE(HasFatalFailure());
    FinalOptionsPage& last = walkToFinalOptions().finalOptionsPage();
    ASSERT_TRUE(last.isVisible());
    const QString existing = dir.filePath("old.vxa");
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();
    p.answerSave(existing);
    p.answerMessage(MessageButton::No); // the replace warning
    p.cancelSave();
    control<QPushButton>(last, "cmdSave")->click();

    ASSERT_EQ(p.calls().size(), 3u);
    EXPECT_EQ(p.calls()[1].kind, CallKind::Message);
    for (const PlatformCall& call : p.calls())
        EXPECT_EQ(call.asker, &last) << describe(call).toStdString();
    expectInFront(&last);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "keep me");
}

TEST_F(WindowOwnership, ActivatingTheDisabledMainWindowHandsTheKeyboardToTheScreen)
{
    ASSERT_TRUE(session.openPath(slopeFile));
    QWidget* preview = shown("frmInputFilePreview");
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
    EXPECT_FALSE(session.mainWindowEnabled());
    // As a click on it makes it, with a window manager.
    main.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->isActiveWindow(); }, 2000));
    EXPECT_FALSE(session.mainWindowEnabled());
}

// The screens are the main window's children, and its File menu is off while they are
// shown: their own menus and keys are not. Part B's Edit menu works by the menu and by
// its keys, and the main window's Help menu stays at hand.
TEST_F(WindowOwnership, PartBsEditMenuAndKeysWorkWhileTheMainWindowIsOff)
{
    ASSERT_TRUE(session.openPath(slopeFile));
    button(shown("frmInputFilePreview"), "cmdContinue")->click();
    QWidget* partB = shown("frmInputFilePreviewB");
    ASSERT_NE(partB, nullptr);
    EXPECT_FALSE(session.mainWindowEnabled());
    EXPECT_FALSE(control<QAction>(main, "mnuFileOpen")->isEnabled());
    auto* edit = partB->findChild<QMenu*>("mnuEdit");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->menuAction()->isEnabled());
    for (QAction* action : edit->actions())
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(control<QAction>(main, "mnuHelpVEXAHelpTopics")->isEnabled());

    VEXA_CONTROL(box, QLineEdit, partB, "txtGridder");
    QApplication::setActiveWindow(partB);
    box->setFocus();
    box->setText("0.65");
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(p.clipboardText(), "0.65");
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(p.clipboardText(), "0.65");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "0.65");
    // The same through the menu's items.
    partB->findChild<QAction*>("mnuCut")->trigger();
    EXPECT_EQ(box->text(), "");
    partB->findChild<QAction*>("mnuPaste")->trigger();
    EXPECT_EQ(box->text(), "0.65");
    box->setText("0.7");
    partB->findChild<QAction*>("mnuCopy")->trigger();
    EXPECT_EQ(p.clipboardText(), "0.7");
    // A menu's mnemonic never types into the box.
    QTest::keyClick(box, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(box->text(), "0.7");
}

// Enter presses the focused button on the screens that never had it: the wizard's
// other buttons and the result pages.
TEST_F(WindowOwnership, EnterPressesTheFocusedButton)
{
    main.newInputFile();
    QWidget* specs = shown("frmInputFileSpecifications");
    QPushButton* import = button(specs, "cmdImportProfile");
    ASSERT_NE(import, nullptr);
    QApplication::setActiveWindow(specs);
    import->setFocus();
    p.cancelOpen();
    QTest::keyClick(import, Qt::Key_Return);
    EXPECT_EQ(p.openDialogs().size(), 1u);
    session.reset();

    runToResults();
    ASSERT_FALSE(HasFatalFailure());
    ResultPresenter& pages = *resultPresenter(session);
    QWidget* data = pages.shownPage();
    QPushButton* next = button(data, "cmdNext");
    QApplication::setActiveWindow(data);
    next->setFocus();
    p.answerMessage(MessageButton::No); // no statistics
    QTest::keyClick(next, Qt::Key_Return);
    EXPECT_TRUE(p.allAnswersUsed());
    EXPECT_NE(pages.shownPage(), data);
    // Space as ever.
    QWidget* graph = pages.shownPage();
    QPushButton* nextGraph = button(graph, "cmdNextGraph");
    ASSERT_NE(nextGraph, nullptr);
    QApplication::setActiveWindow(graph);
    nextGraph->setFocus();
    QTest::keyClick(nextGraph, Qt::Key_Space);
    EXPECT_NE(pages.shownPage(), graph);
}

// F1 on each screen of the road shows that screen's help topic.
TEST_F(WindowOwnership, FOneOnEveryScreenShowsItsTopic)
{
    const std::map<QString, int> topics = {
        {"frmInputFileSpecifications", screenHelp::wizardSpecifications},
        {"frmInputFileEditor", screenHelp::cellEditor},
        {"frmImportReview", screenHelp::importReview},
        {"frmInputFilePreview", screenHelp::previewPartA},
        {"frmInputFilePreviewB", screenHelp::previewPartB},
        {"frmRockSimulationSpecifications", screenHelp::rockSpecifications},
        {"frmDimensions", screenHelp::dimensions},
        {"frmSlopeProfile", screenHelp::slopeView},
        {"frmAnalysisPointData", screenHelp::pointPages},
        {"frmStats", screenHelp::pointPages},
        {"frmAPBounce", screenHelp::graphPages},
        {"frmVelocityGraph", screenHelp::graphPages},
        {"frmDataCollected", screenHelp::tablePages},
        {"frmRocksStopped", screenHelp::tablePages},
        {"frmLast", screenHelp::finalOptions},
    };
    std::set<QString> pressed;
    const auto pressF1 = [&](QWidget* screen) {
        ASSERT_NE(screen, nullptr);
        const QString name = screen->objectName();
        p.clearCalls();
        QApplication::setActiveWindow(screen);
        QTest::keyClick(screen->focusWidget() ? screen->focusWidget() : screen, Qt::Key_F1);
        ASSERT_EQ(p.calls().size(), 1u) << name.toStdString();
        EXPECT_EQ(p.calls()[0].kind, CallKind::HelpTopic) << name.toStdString();
        EXPECT_EQ(p.calls()[0].helpTopic, topics.at(name)) << name.toStdString();
        pressed.insert(name);
    };
    main.newInputFile();
    pressF1(shown("frmInputFileSpecifications"));
    auto& editor = session.screens().get<CellEditorScreen>();
    editor.show();
    pressF1(&editor);
    editor.hide();
    auto& review = session.screens().get<ImportReviewScreen>();
    review.show();
    pressF1(&review);
    session.reset();

    ASSERT_TRUE(session.openPath(slopeFile));
    pressF1(shown("frmInputFilePreview"));
    button(shown("frmInputFilePreview"), "cmdContinue")->click();
    pressF1(shown("frmInputFilePreviewB"));
    button(shown("frmInputFilePreviewB"), "cmdContinue")->click();
    QWidget* rock = shown("frmRockSimulationSpecifications");
    pressF1(rock);
    VEXA_CONTROL(rocks, QLineEdit, rock, "txtNumberOfRocks");
    rocks->setText("20");
    button(rock, "cmdContinue")->click();
    QWidget* dims = shown("frmDimensions");
    pressF1(dims);
    VEXA_CONTROL(diameter, QLineEdit, dims, "txtDiameter");
    diameter->setText("1");
    button(dims, "cmdStart")->click();
    pressF1(shown("frmSlopeProfile"));
    button(shown("frmSlopeProfile"), "cmdResults")->click();
    ResultPresenter& pages = *resultPresenter(session);
    for (int i = 0; i < 20 && pages.shownPage(); ++i) {
        QWidget* page = pages.shownPage();
        if (topics.count(page->objectName()))
            pressF1(page);
        if (page == &pages.finalOptionsPage())
            break;
        if (page->objectName() == "frmAnalysisPointData" && !pages.nav.statisticsAsked)
            p.answerMessage(MessageButton::Yes);
        QPushButton* next = button(page, "cmdNextGraph");
        if (!next || !next->isVisible())
            next = button(page, "cmdNext");
        next->click();
    }
    for (const auto& [name, topic] : topics)
        EXPECT_TRUE(pressed.count(name)) << "no F1 pressed on " << name.toStdString();
}

} // namespace
