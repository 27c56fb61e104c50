// The input file creation wizard driven through its real screens, with the dialogs
// answered by the scripted platform and the written file read back from disk.
#include "ui/shell/session.h"
#include "ui/support/find_control.h"
#include "ui/support/refused_entry.h"
#include "ui/support/scripted_platform.h"
#include "ui/support/wizard_driver.h"
#include "ui/support/wizard_fixture.h"
#include "ui/wizard/input_file_wizard.h"
#include "ui/wizard/install_wizard.h"
#include "ui/wizard/wizard_screens.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <array>

using namespace vexa;
using namespace vexa::test;

namespace {

struct Specs
{
    QString units = "U.S.";
    QString cells = "2";
    QString ap1 = "25";
    QString ap2 = QString();
    QString ap3 = QString();
    QString yTop = "110";
    QString yBase = "100";
    QString remarks = "Test slope";
};

// The worked example's two cells.
const Cell kCell1{".5", ".9", ".8", "0", "120", "50", "90"};
const Cell kCell2{".3", ".85", ".75", "50", "90", "120", "10"};

class WizardTest : public WizardFixture
{
  protected:
    void fillSpecs(const Specs& s)
    {
        control<QComboBox>(specs(), "cboUnits")->setEditText(s.units);
        typeInto(control<QLineEdit>(specs(), "txtCellNumberAnswer"), s.cells);
        typeInto(control<QLineEdit>(specs(), "txtAnalysisPointXAnswer1"), s.ap1);
        typeInto(control<QLineEdit>(specs(), "txtAnalysisPointXAnswer2"), s.ap2);
        typeInto(control<QLineEdit>(specs(), "txtAnalysisPointXAnswer3"), s.ap3);
        typeInto(control<QLineEdit>(specs(), "txtInitialYTopAnswer"), s.yTop);
        typeInto(control<QLineEdit>(specs(), "txtInitialYBaseAnswer"), s.yBase);
        control<QPlainTextEdit>(specs(), "txtRemarks")->setPlainText(s.remarks);
    }
    void enterSpecs(const Specs& s)
    {
        fillSpecs(s);
        QTest::mouseClick(control<QPushButton>(specs(), "cmdNext"), Qt::LeftButton);
    }
    void fillCell(const Cell& c)
    {
        const auto boxes = cellBoxes();
        for (size_t i = 0; i < boxes.size(); ++i)
            typeInto(boxes[i], c[i]);
    }
    void clickNext()
    {
        QTest::mouseClick(control<QPushButton>(editor(), "cmdNext2"), Qt::LeftButton);
    }
    void clickBack()
    {
        QTest::mouseClick(control<QPushButton>(editor(), "cmdBack"), Qt::LeftButton);
    }
    QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(WizardTest, OneCellFileFinishesFromTheStartAndIsWrittenExactly)
{
    enterSpecs({.cells = "1"});
    ASSERT_TRUE(editor().isVisible());
    EXPECT_FALSE(specs().isVisible());
    EXPECT_EQ(control<QPushButton>(editor(), "cmdNext2")->text(), "Finish");
    EXPECT_EQ(wizard->cellsRemaining(), 0);
    EXPECT_EQ(control<QLineEdit>(editor(), "txtBeginX")->text(), "0");
    EXPECT_FALSE(control<QPushButton>(editor(), "cmdBack")->isEnabled());

    fillCell({".5", ".9", ".8", "0", "90", "50", "10"});
    const QString path = dir.filePath("ONE.DAT");
    platform.answerSave(path);
    // A new file is offered no name, not that of the file last open.
    session.project.currentPath = dir.filePath("EARLIER.DAT").toStdString();
    clickNext();
    ASSERT_EQ(platform.saveDialogs().size(), 1u);
    EXPECT_EQ(platform.saveDialogs()[0].proposedName, "");

    EXPECT_TRUE(platform.messages().empty()) << platform.messageTexts().join("|").toStdString();
    ASSERT_EQ(platform.saveDialogs().size(), 1u);
    EXPECT_EQ(platform.saveDialogs()[0].title, "Save File As...");
    EXPECT_EQ(platform.saveDialogs()[0].defaultExtension, "dat");
    EXPECT_EQ(platform.saveDialogs()[0].filter, "Data File (*.dat)|*.dat");
    EXPECT_EQ(readFile(path), QByteArray("\"U.S.\",1,25,\"\",\"\",100,110,\"Test slope\"\r\n"
                                         ".5,.9,.8,0,90,50,10\r\n"));
    EXPECT_FALSE(editor().isVisible());
}

TEST_F(WizardTest, TwoCellsCarryTheEndOfTheFirstIntoTheSecondAndWriteTheWorkedExample)
{
    enterSpecs({});
    EXPECT_EQ(control<QPushButton>(editor(), "cmdNext2")->text(), "Next");
    fillCell(kCell1);
    clickNext();
    EXPECT_EQ(control<QLabel>(editor(), "lblCellNumber")->text(), "2");
    EXPECT_EQ(control<QLineEdit>(editor(), "txtBeginX")->text(), "50");
    EXPECT_TRUE(editor().beginXLocked());
    EXPECT_EQ(control<QLineEdit>(editor(), "txtBeginY")->text(), "90");
    EXPECT_TRUE(control<QLineEdit>(editor(), "txtSurfaceRoughness")->text().isEmpty());
    EXPECT_TRUE(control<QPushButton>(editor(), "cmdBack")->isEnabled());
    EXPECT_EQ(control<QPushButton>(editor(), "cmdNext2")->text(), "Finish");

    // Begin X and Y are already there; only the rest is typed.
    typeInto(control<QLineEdit>(editor(), "txtSurfaceRoughness"), ".3");
    typeInto(control<QLineEdit>(editor(), "txtTangentialCoefficient"), ".85");
    typeInto(control<QLineEdit>(editor(), "txtNormalCoefficient"), ".75");
    typeInto(control<QLineEdit>(editor(), "txtEndX"), "120");
    typeInto(control<QLineEdit>(editor(), "txtEndY"), "10");
    const QString path = dir.filePath("TWO.DAT");
    platform.answerSave(path);
    clickNext();
    EXPECT_EQ(readFile(path), QByteArray("\"U.S.\",2,25,\"\",\"\",100,110,\"Test slope\"\r\n"
                                         ".5,.9,.8,0,120,50,90\r\n"
                                         ".3,.85,.75,50,90,120,10\r\n"));
}

TEST_F(WizardTest, BackAndForthKeepsTypedValuesAndTheFinishButton)
{
    enterSpecs({.cells = "3", .yBase = "100"});
    fillCell(kCell1);
    clickNext();
    fillCell(kCell2);
    clickNext();
    ASSERT_EQ(control<QLabel>(editor(), "lblCellNumber")->text(), "3");
    ASSERT_EQ(control<QPushButton>(editor(), "cmdNext2")->text(), "Finish");
    const Cell third{".2", ".8", ".7", "120", "10", "150", "0"};
    fillCell(third);

    clickBack();
    EXPECT_EQ(control<QLabel>(editor(), "lblCellNumber")->text(), "2");
    EXPECT_EQ(control<QPushButton>(editor(), "cmdNext2")->text(), "Next");
    // Left with Next: numbers, shown in their number form.
    EXPECT_EQ(shownCell(), (Cell{"0.3", "0.85", "0.75", "50", "90", "120", "10"}));
    EXPECT_TRUE(editor().beginXLocked());

    clickBack();
    EXPECT_EQ(control<QLabel>(editor(), "lblCellNumber")->text(), "1");
    EXPECT_FALSE(control<QPushButton>(editor(), "cmdBack")->isEnabled());
    EXPECT_FALSE(editor().beginXLocked());

    clickNext();
    clickNext();
    EXPECT_EQ(control<QLabel>(editor(), "lblCellNumber")->text(), "3");
    EXPECT_EQ(control<QPushButton>(editor(), "cmdNext2")->text(), "Finish");
    // Left with Back: the raw texts come back.
    EXPECT_EQ(shownCell(), third);
    EXPECT_EQ(wizard->cellsRemaining(), 0);
}

TEST_F(WizardTest, ChangedEndXIsCarriedOverAfterGoingBack)
{
    enterSpecs({.cells = "3"});
    fillCell(kCell1);
    clickNext();
    clickBack();
    typeInto(control<QLineEdit>(editor(), "txtEndX"), "60");
    clickNext();
    EXPECT_EQ(control<QLineEdit>(editor(), "txtBeginX")->text(), "60");
    EXPECT_TRUE(editor().beginXLocked());
}

TEST_F(WizardTest, ReducingNFromFiveToThreeOnCellFourMovesToCellThree)
{
    enterSpecs({.cells = "5"});
    const Cell cells[] = {{".5", ".9", ".8", "0", "120", "20", "100"},
                          {".5", ".9", ".8", "20", "100", "40", "80"},
                          {".5", ".9", ".8", "40", "80", "60", "60"}};
    for (const Cell& c : cells) {
        fillCell(c);
        clickNext();
    }
    ASSERT_EQ(control<QLabel>(editor(), "lblCellNumber")->text(), "4");
    QTest::mouseClick(control<QPushButton>(editor(), "cmdEditInputFileSpecifications"),
                      Qt::LeftButton);
    EXPECT_TRUE(specs().isVisible());
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(control<QLineEdit>(specs(), "txtAnalysisPointXAnswer1")->text(), "25");

    typeInto(control<QLineEdit>(specs(), "txtCellNumberAnswer"), "3");
    QTest::mouseClick(control<QPushButton>(specs(), "cmdNext"), Qt::LeftButton);
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(control<QLabel>(editor(), "lblCellNumber")->text(), "3");
    EXPECT_EQ(control<QPushButton>(editor(), "cmdNext2")->text(), "Finish");
    EXPECT_EQ(wizard->cellsRemaining(), 0);
    EXPECT_EQ(shownCell(), (Cell{"0.5", "0.9", "0.8", "40", "80", "60", "60"}));
    EXPECT_TRUE(editor().beginXLocked());
    EXPECT_TRUE(control<QPushButton>(editor(), "cmdBack")->isEnabled());
    EXPECT_EQ(wizard->cellTable().size(), 3u);
}

TEST_F(WizardTest, GoingToTheSpecificationsAndBackReturnsToTheSameCell)
{
    enterSpecs({.cells = "3"});
    fillCell(kCell1);
    clickNext();
    QTest::mouseClick(control<QPushButton>(editor(), "cmdEditInputFileSpecifications"),
                      Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(specs(), "cmdNext"), Qt::LeftButton);
    EXPECT_EQ(control<QLabel>(editor(), "lblCellNumber")->text(), "2");
    EXPECT_EQ(control<QPushButton>(editor(), "cmdNext2")->text(), "Next");
    EXPECT_EQ(wizard->cellsRemaining(), 2);
    fillCell(kCell2);
    clickNext();
    EXPECT_EQ(control<QPushButton>(editor(), "cmdNext2")->text(), "Finish");
}

struct SpecRefusal
{
    const char* name;
    Specs specs;
    QString message;
    int topic;
    const char* focus;   // objectName of the box that gets the focus ("" = unchanged)
    const char* emptied; // box that is emptied ("" = none)
};

TEST_F(WizardTest, EachRefusedSpecificationShowsItsMessageTopicAndFocus)
{
    const SpecRefusal cases[] = {
        {"missing",
         {.ap1 = ""},
         "Please make sure a response is entered in each input box (Remarks and Analysis "
         "Points 2 and 3 are optional).",
         100,
         "",
         ""},
        {"units",
         {.units = "US"},
         "Please enter either 'U.S.' or 'Metric' as the Units of Measure.",
         105,
         "cboUnits",
         ""},
        {"cells",
         {.cells = "2.5"},
         "Please enter a positive integer for Total Number of Cells.",
         110,
         "txtCellNumberAnswer",
         "txtCellNumberAnswer"},
        {"ap1",
         {.ap1 = "0.0"},
         "Please enter a positive number for Analysis Point X-Coordinate 1.",
         115,
         "txtAnalysisPointXAnswer1",
         "txtAnalysisPointXAnswer1"},
        {"ap2",
         {.ap2 = "-3"},
         "Please enter a positive number for Analysis Point X-Coordinate 2.\nYou may instead leave "
         "it blank.",
         115,
         "txtAnalysisPointXAnswer2",
         "txtAnalysisPointXAnswer2"},
        {"ap3",
         {.ap2 = "30", .ap3 = "0.0"},
         "Please enter a positive number for Analysis Point X-Coordinate 3.\nYou may instead leave "
         "it blank.",
         115,
         "txtAnalysisPointXAnswer3",
         "txtAnalysisPointXAnswer3"},
        {"ytop",
         {.yTop = "abc"},
         "Please enter a positive number for Initial Y-Top Starting Zone Coordinate.",
         205,
         "txtInitialYTopAnswer",
         "txtInitialYTopAnswer"},
        {"ybase",
         {.yBase = "-5"},
         "Please enter a positive number for Initial Y-Base Starting Zone Coordinate.",
         205,
         "txtInitialYBaseAnswer",
         "txtInitialYBaseAnswer"},
        {"order",
         {.yTop = "90"},
         "Initial Y-Top Starting Zone Coordinate must be greater than or equal to Initial Y-Base "
         "Starting Zone Coordinate.",
         175,
         "txtInitialYTopAnswer",
         ""},
        {"ap2 below ap1",
         {.ap2 = "20"},
         "Analysis Point X-Coordinate 1 must be less than Analysis Point X-Coordinate 2.",
         160,
         "txtAnalysisPointXAnswer1",
         ""},
        {"ap3 alone",
         {.ap3 = "40"},
         "Analysis Point 3 cannot be used without Analysis Point 2.",
         165,
         "txtAnalysisPointXAnswer2",
         ""},
        {"ap3 alone beside a 0",
         {.ap2 = "0", .ap3 = "40"},
         "Analysis Point 3 cannot be used without Analysis Point 2.",
         165,
         "txtAnalysisPointXAnswer2",
         ""},
        {"ap3 below ap2",
         {.ap2 = "40", .ap3 = "40"},
         "Analysis Point X-Coordinate 2 must be less than Analysis Point X-Coordinate 3.",
         170,
         "txtAnalysisPointXAnswer2",
         ""},
    };
    for (const SpecRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        platform.clearCalls();
        platform.answerMessage(MessageButton::Ok);
        // Only the number of cells is emptied before its message; the others after it.
        QString emptiedWhileShown = "unseen";
        if (*c.emptied)
            platform.onNextCall([&](const PlatformCall&) {
                emptiedWhileShown = findControl<QLineEdit>(&specs(), c.emptied)->text();
            });
        enterSpecs(c.specs);
        if (*c.emptied) {
            EXPECT_EQ(emptiedWhileShown.isEmpty(), QString(c.name) == "cells")
                << emptiedWhileShown.toStdString();
        }
        const MessageRequest m = platform.lastMessage();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.title, "Error");
        EXPECT_EQ(m.icon, MessageIcon::Exclamation);
        EXPECT_EQ(m.helpTopic, c.topic);
        EXPECT_TRUE(specs().isVisible());
        EXPECT_FALSE(session.screens().existing<CellEditorScreen>() &&
                     session.screens().existing<CellEditorScreen>()->isVisible());
        if (*c.focus) {
            ASSERT_TRUE(specs().focusWidget());
            const QString focused = specs().focusWidget()->objectName();
            // The combo box's line edit stands for the combo box.
            EXPECT_TRUE(focused == c.focus ||
                        specs().focusWidget()->parent()->objectName() == c.focus)
                << focused.toStdString();
        }
        if (*c.emptied) {
            EXPECT_TRUE(findControl<QLineEdit>(&specs(), c.emptied)->text().isEmpty());
        }
        if (QString(c.name) == "units") {
            EXPECT_EQ(control<QComboBox>(specs(), "cboUnits")->currentText(), "US");
        }
    }
}

TEST_F(WizardTest, UnitsAreCheckedAsTypedWhateverTheListsSpelling)
{
    struct Case
    {
        const char* typed;
        int topic; // 0: accepted
    };
    for (const Case c : {Case{"METRIC", 105}, Case{"U.s.", 105}, Case{"u.s.", 0}, Case{"Metric", 0},
                         Case{"U.S.", 0}}) {
        SCOPED_TRACE(c.typed);
        platform.clearCalls();
        specs().show();
        fillSpecs(Specs{});
        typeIntoComboAndLeave(control<QComboBox>(specs(), "cboUnits"), c.typed,
                              control<QLineEdit>(specs(), "txtCellNumberAnswer"));
        EXPECT_EQ(control<QComboBox>(specs(), "cboUnits")->currentText(), c.typed);
        if (c.topic)
            platform.answerMessage(MessageButton::Ok);
        QTest::mouseClick(control<QPushButton>(specs(), "cmdNext"), Qt::LeftButton);
        if (c.topic) {
            ASSERT_EQ(platform.messages().size(), 1u);
            EXPECT_EQ(platform.lastMessage().helpTopic, c.topic);
            expectRefusedTextKept(control<QComboBox>(specs(), "cboUnits"), c.typed);
            // Nothing was put in its place: pressing on again is refused again.
            platform.answerMessage(MessageButton::Ok);
            QTest::mouseClick(control<QPushButton>(specs(), "cmdNext"), Qt::LeftButton);
            EXPECT_EQ(platform.messages().size(), 2u);
            EXPECT_EQ(platform.lastMessage().helpTopic, c.topic);
            EXPECT_FALSE(session.screens().existing<CellEditorScreen>() &&
                         session.screens().existing<CellEditorScreen>()->isVisible());
            expectRefusedTextKept(control<QComboBox>(specs(), "cboUnits"), c.typed);
        } else {
            EXPECT_TRUE(platform.messages().empty());
            ASSERT_NE(session.screens().existing<CellEditorScreen>(), nullptr);
            EXPECT_TRUE(session.screens().existing<CellEditorScreen>()->isVisible());
            session.screens().existing<CellEditorScreen>()->hide();
        }
    }
}

struct CellRefusal
{
    const char* name;
    Cell cell;
    QString message;
    int topic;
    const char* focus;
};

TEST_F(WizardTest, EachRefusedCellShowsItsMessageTopicAndFocus)
{
    enterSpecs({.cells = "2"});
    fillCell(kCell1);
    clickNext(); // cell 2, Begin X 50 locked; Finish checks apply
    const CellRefusal cases[] = {
        {"empty",
         {".3", "", ".75", "50", "90", "120", "10"},
         "Please make sure a positive number is entered in each input box.",
         225,
         "txtSurfaceRoughness"},
        {"negative",
         {".3", ".85", ".75", "50", "90", "-1", "10"},
         "Please make sure a positive number is entered in each input box.",
         225,
         "txtSurfaceRoughness"},
        {"tangential",
         {".3", "1.5", ".75", "50", "90", "120", "10"},
         "Please make sure the Tangential Coefficient is between 0 and 1.",
         120,
         "txtTangentialCoefficient"},
        {"normal",
         {".3", ".85", "2", "50", "90", "120", "10"},
         "Please make sure the Normal Coefficient is between 0 and 1.",
         120,
         "txtNormalCoefficient"},
        {"end before begin",
         {".3", ".85", ".75", "50", "90", "45", "10"},
         "Please make sure each End X value is greater than or equal to the Begin X value from the "
         "same cell.",
         180,
         "txtEndX"},
        {"source below last cell",
         {".3", ".85", ".75", "50", "105", "120", "10"},
         "The rock-fall source zone (as represented by the Initial Y-Base Starting Zone "
         "Coordinate) cannot be below the beginning (Begin Y value) of the last cell.",
         250,
         ""},
    };
    for (const CellRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        platform.clearCalls();
        fillCell(c.cell);
        const Cell before = shownCell();
        platform.answerMessage(MessageButton::Ok);
        clickNext();
        const MessageRequest m = platform.lastMessage();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.title, "Error");
        EXPECT_EQ(m.helpTopic, c.topic);
        EXPECT_EQ(control<QLabel>(editor(), "lblCellNumber")->text(), "2");
        EXPECT_EQ(shownCell(), before);
        if (*c.focus) {
            ASSERT_TRUE(editor().focusWidget());
            EXPECT_EQ(editor().focusWidget()->objectName(), c.focus);
        }
        EXPECT_TRUE(platform.saveDialogs().empty());
    }
}

TEST_F(WizardTest, AnalysisPointOutsideTheSlopeIsRefusedAtFinish)
{
    // Point 2 given as "0" still counts for the range test: the slope starts at 10.
    enterSpecs({.cells = "1", .ap1 = "30", .ap2 = "0"});
    fillCell({".5", ".9", ".8", "10", "90", "50", "10"});
    platform.answerMessage(MessageButton::Ok);
    clickNext();
    EXPECT_EQ(platform.lastMessage().text,
              "Analysis Point X-Coordinate 2 is not within the range of X values given for the "
              "slope.\nPlease correct.");
    EXPECT_EQ(platform.lastMessage().helpTopic, 130);

    platform.clearCalls();
    typeInto(control<QLineEdit>(editor(), "txtEndX"), "29");
    platform.answerMessage(MessageButton::Ok);
    clickNext();
    EXPECT_EQ(platform.lastMessage().text,
              "Analysis Point X-Coordinate 1 is not within the range of X values given for the "
              "slope.\nPlease correct.");
}

TEST_F(WizardTest, BeginXOfALaterCellMustMatchThePreviousEndX)
{
    enterSpecs({.cells = "3"});
    fillCell(kCell1);
    clickNext();
    // A locked box cannot be typed into; the program can still put a wrong value there.
    control<QLineEdit>(editor(), "txtBeginX")->setText("51");
    fillCell(kCell2);
    platform.answerMessage(MessageButton::Ok);
    clickNext();
    EXPECT_EQ(platform.lastMessage().text,
              "Please make sure the Begin X value matches the End X value from the previous cell.");
    EXPECT_EQ(platform.lastMessage().helpTopic, 125);
    EXPECT_EQ(editor().focusWidget(), control<QLineEdit>(editor(), "txtBeginX"));
}

TEST_F(WizardTest, CancelledSaveStaysOnTheLastCell)
{
    enterSpecs({});
    fillCell(kCell1);
    clickNext();
    fillCell(kCell2);
    platform.cancelSave();
    clickNext();
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(control<QLabel>(editor(), "lblCellNumber")->text(), "2");
    EXPECT_EQ(control<QPushButton>(editor(), "cmdNext2")->text(), "Finish");
    EXPECT_EQ(shownCell(), kCell2);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // And Finish works from there.
    const QString path = dir.filePath("LATER.DAT");
    platform.answerSave(path);
    clickNext();
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(WizardTest, AFailedWriteIsReportedAndKeepsTheWizardOnTheLastCell)
{
    enterSpecs({.cells = "1"});
    fillCell({".5", ".9", ".8", "0", "90", "50", "10"});
    platform.answerSave(dir.filePath("NO/SUCH/FOLDER/ONE.DAT"));
    platform.answerMessage(MessageButton::Ok);
    clickNext();
    EXPECT_EQ(platform.lastMessage().text, "Cannot Proceed");
    EXPECT_EQ(platform.lastMessage().title, "Save Error");
    EXPECT_EQ(platform.lastMessage().helpTopic, 190);
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(control<QPushButton>(editor(), "cmdNext2")->text(), "Finish");
    EXPECT_EQ(control<QLineEdit>(editor(), "txtEndX")->text(), "50");
}

TEST_F(WizardTest, ANewWizardAfterAFinishedOneStartsClean)
{
    enterSpecs({.cells = "3"});
    fillCell(kCell1);
    clickNext();
    clickBack(); // backNavigated set
    clickNext();
    fillCell(kCell2);
    clickNext();
    fillCell({".2", ".8", ".7", "120", "10", "150", "0"});
    platform.answerSave(dir.filePath("THREE.DAT"));
    clickNext();
    ASSERT_FALSE(editor().isVisible());
    EXPECT_FALSE(session.fileState().navigatedBack());

    session.screens().get<WizardHeaderScreen>().show();
    EXPECT_TRUE(control<QLineEdit>(specs(), "txtCellNumberAnswer")->text().isEmpty());
    EXPECT_TRUE(control<QLineEdit>(specs(), "txtAnalysisPointXAnswer1")->text().isEmpty());
    EXPECT_TRUE(control<QPlainTextEdit>(specs(), "txtRemarks")->toPlainText().isEmpty());
    enterSpecs({});
    EXPECT_EQ(control<QLabel>(editor(), "lblCellNumber")->text(), "1");
    EXPECT_EQ(shownCell(), (Cell{"", "", "", "0", "", "", ""}));
    EXPECT_FALSE(editor().beginXLocked());
    EXPECT_FALSE(control<QPushButton>(editor(), "cmdBack")->isEnabled());
    EXPECT_EQ(control<QPushButton>(editor(), "cmdNext2")->text(), "Next");
    fillCell(kCell1);
    clickNext();
    // A fresh table: nothing stored for cell 2 comes back.
    EXPECT_TRUE(control<QLineEdit>(editor(), "txtSurfaceRoughness")->text().isEmpty());
}

TEST_F(WizardTest, EscapeAsksAndNoLeavesTheWizardUntouched)
{
    enterSpecs({});
    fillCell(kCell1);
    editor().activateWindow();
    QApplication::setActiveWindow(&editor());
    platform.answerMessage(MessageButton::No);
    QTest::keyClick(control<QLineEdit>(editor(), "txtEndX"), Qt::Key_Escape);
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.lastMessage().text, "Do you wish to close this file?");
    EXPECT_EQ(platform.lastMessage().title, "Close");
    EXPECT_EQ(platform.lastMessage().icon, MessageIcon::Question);
    EXPECT_EQ(platform.lastMessage().helpTopic, 58);
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(shownCell(), kCell1);

    // Yes closes the file: the wizard is unloaded.
    platform.answerMessage(MessageButton::Yes);
    QTest::keyClick(control<QLineEdit>(editor(), "txtEndX"), Qt::Key_Escape);
    EXPECT_EQ(session.fileState().closeReason(), FileState::CloseReason::Escape);
    EXPECT_EQ(session.screens().existing<CellEditorScreen>(), nullptr);
}

TEST_F(WizardTest, EnterMovesThroughTheFieldsInOrder)
{
    control<QLineEdit>(specs(), "txtCellNumberAnswer")->setFocus();
    const char* order[] = {"txtAnalysisPointXAnswer1",
                           "txtAnalysisPointXAnswer2",
                           "txtAnalysisPointXAnswer3",
                           "txtInitialYTopAnswer",
                           "txtInitialYBaseAnswer",
                           "txtRemarks",
                           "cmdNext"};
    QWidget* current = control<QLineEdit>(specs(), "txtCellNumberAnswer");
    for (const char* next : order) {
        QTest::keyClick(current, Qt::Key_Return);
        current = specs().focusWidget();
        ASSERT_TRUE(current);
        EXPECT_EQ(current->objectName(), next);
    }
    EXPECT_TRUE(control<QPlainTextEdit>(specs(), "txtRemarks")->toPlainText().isEmpty());
}

} // namespace
