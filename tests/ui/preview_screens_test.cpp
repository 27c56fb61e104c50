// Preview parts A and B: checks and their focus, the grid's size and scroll bars, the
// keys of the edit box, committing, and the hand-over to the setup screens.
#include "preview_fixture.h"
#include "ui/support/find_control.h"

#include <QTest>

#include <cmath>

namespace vexa::test {
namespace {

using PreviewTest = RunScreensTest;

TEST_F(PreviewTest, GridShowsTwelveRowsAndAScrollBarOnlyBeyondThem)
{
    for (int n : {12, 13}) {
        PreviewHeaderScreen* a = open(writeSlope(QString("s%1.dat").arg(n), n));
        ASSERT_NE(a, nullptr);
        control<QPushButton>(a, "cmdContinue")->click();
        CellGridScreen* b = partB();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(control<QWidget>(b, "picGrid")->height(), 20 * 12 + 5) << n;
        EXPECT_EQ(control<GridPicture>(b, "picChild")->height(), 20 * n + 1) << n;
        EXPECT_EQ(control<QScrollBar>(b, "VScroll1")->isVisibleTo(b), n == 13) << n;
        EXPECT_FALSE(control<QScrollBar>(b, "HScroll1")->isVisibleTo(b));
        if (n == 13) {
            EXPECT_EQ(control<QScrollBar>(b, "VScroll1")->maximum(), 20 * 13 + 1 - (20 * 12 + 5));
            control<QScrollBar>(b, "VScroll1")->setValue(10);
            EXPECT_EQ(control<GridPicture>(b, "picChild")->y(), -10);
        }
        // Column boundaries advance by width / 8.1 rounded at every step.
        const auto& g = b->geometry();
        EXPECT_EQ(g.gridWidth, control<GridHeading>(b, "lblTitles")->sizeHint().width() + 5);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(g.column[i + 1], qRound(g.column[i] + g.gridWidth / 8.1));
        // Loading commits every text but the last, which stays in the edit box.
        EXPECT_EQ(b->currentColumn(), 7);
        EXPECT_EQ(b->currentRow(), n - 1);
        EXPECT_EQ(b->gridText(0, 2), "3");
        EXPECT_EQ(b->gridText(4, 1), "10");
        EXPECT_EQ(control<QLineEdit>(b, "txtGridder")->text(), QString::number(200 - 10 * n));
        ASSERT_TRUE(session.closeFile());
        flushDeletes();
    }
}

TEST_F(PreviewTest, PartAChecksInOrderWithTheirTopicsAndFieldResets)
{
    struct Case
    {
        const char* field;
        const char* text;
        int topic;
        const char* fieldAfter; // nullptr: unchanged
        const char* focus;      // nullptr: stays on Continue
    };
    const Case cases[] = {
        {"txtCellNumberAnswer", "2.5", 110, "", "txtCellNumberAnswer"},
        {"txtCellNumberAnswer", "3", 150, "5", nullptr}, // fewer cells than the file has
        {"txtAnalysisPointXAnswer1", "-1", 115, "", "txtAnalysisPointXAnswer1"},
        {"txtInitialYBaseAnswer", "220", 175, nullptr, "txtInitialYTopAnswer"},
        {"txtAnalysisPointXAnswer3", "30", 165, nullptr, nullptr},
        {"txtAnalysisPointXAnswer2", "4", 160, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        PreviewHeaderScreen* a = open(writeSlope("five.dat", 5));
        ASSERT_NE(a, nullptr);
        VEXA_CONTROL(field, QLineEdit, a, c.field);
        field->setText(c.text);
        QApplication::setActiveWindow(a);
        control<QPushButton>(a, "cmdContinue")->setFocus();
        platform.answerMessage(MessageButton::Ok);
        control<QPushButton>(a, "cmdContinue")->click();
        ASSERT_FALSE(platform.messages().empty()) << c.field;
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus ? focus->objectName() : QString(), c.focus ? c.focus : "cmdContinue")
            << c.field << " " << c.text;
        EXPECT_EQ(platform.lastMessage().helpTopic, c.topic) << c.field << " " << c.text;
        EXPECT_EQ(platform.lastMessage().title, "Error");
        EXPECT_EQ(field->text(), c.fieldAfter ? c.fieldAfter : c.text) << c.field;
        EXPECT_TRUE(a->isVisible());
        EXPECT_EQ(partB(), nullptr);
        platform.clearCalls();
        session.project.fileModified = false;
        ASSERT_TRUE(session.closeFile());
        flushDeletes();
    }
    // The refusal of a decreased number of cells, with its two blanks after "stage."
    PreviewHeaderScreen* a = open(writeSlope("five.dat", 5));
    control<QLineEdit>(a, "txtCellNumberAnswer")->setText("3");
    platform.answerMessage(MessageButton::Ok);
    control<QPushButton>(a, "cmdContinue")->click();
    EXPECT_EQ(platform.lastMessage().text,
              "VEXA does not allow the number of cells to be decreased at this stage.  You must "
              "create a new input file.");
}

TEST_F(PreviewTest, TypingIntoPartAMarksTheFileModified)
{
    PreviewHeaderScreen* a = open(writeSlope("three.dat", 3));
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(session.project.fileModified);
    EXPECT_EQ(control<QLabel>(a, "lblFilename")->text(), "Filename:  " + dir.filePath("three.dat"));
    QTest::keyClick(control<QLineEdit>(a, "txtAnalysisPointXAnswer1"), Qt::Key_5);
    EXPECT_TRUE(session.project.fileModified);
    EXPECT_EQ(session.project.specifications.analysisPointX[0], "55");
    session.project.fileModified = false;
    control<QComboBox>(a, "cboUnits")->showPopup();
    EXPECT_TRUE(session.project.fileModified);
    control<QComboBox>(a, "cboUnits")->hidePopup();
    session.project.fileModified = false;
}

TEST_F(PreviewTest, RaisingTheCellsAddsEmptyRowsThatContinueRefuses)
{
    PreviewHeaderScreen* a = open(writeSlope("three.dat", 3));
    control<QLineEdit>(a, "txtCellNumberAnswer")->setText("5");
    control<QPushButton>(a, "cmdContinue")->click();
    CellGridScreen* b = partB();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->geometry().rows, 5);
    EXPECT_EQ(b->gridText(0, 3), "4");
    EXPECT_EQ(b->gridText(1, 3), "");
    EXPECT_EQ(control<QLineEdit>(dimensions(), "txtEndingCellNumber")->text(), "5");
    platform.answerMessage(MessageButton::Ok);
    control<QPushButton>(b, "cmdContinue")->click();
    EXPECT_EQ(platform.lastMessage().text,
              "Please make sure a positive number is entered in each input box.");
    EXPECT_EQ(platform.lastMessage().helpTopic, 225);
    EXPECT_EQ(b->currentColumn(), 1);
    EXPECT_EQ(b->currentRow(), 3);
    EXPECT_TRUE(b->isVisible());
    session.project.fileModified = false;
}

TEST_F(PreviewTest, EditBoxKeysWrapAround)
{
    PreviewHeaderScreen* a = open(writeSlope("four.dat", 4));
    control<QPushButton>(a, "cmdContinue")->click();
    CellGridScreen* b = partB();
    ASSERT_NE(b, nullptr);
    struct Step
    {
        int fromColumn, fromRow;
        Qt::Key key;
        int toColumn, toRow;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    const Step steps[] = {
        {3, 3, Qt::Key_Down, 3, 0},
        {3, 0, Qt::Key_Up, 3, 3},
        {7, 2, Qt::Key_Right, 1, 2},
        {1, 2, Qt::Key_Left, 7, 2},
        {0, 2, Qt::Key_Left, 7, 2},
        {7, 3, Qt::Key_Tab, 1, 0},
        {7, 1, Qt::Key_Return, 1, 2},
        {4, 1, Qt::Key_Return, 5, 1},
        {2, 1, Qt::Key_Right, 3, 1},
        // A page stops at the first and last rows; Ctrl+Home and Ctrl+End jump to the
        // first and last cells, Home and End alone stay in the box's text.
        {3, 1, Qt::Key_PageDown, 3, 3},
        {3, 2, Qt::Key_PageUp, 3, 0},
        {3, 1, Qt::Key_End, 7, 3, Qt::ControlModifier},
        {3, 2, Qt::Key_Home, 1, 0, Qt::ControlModifier},
        {3, 2, Qt::Key_End, 3, 2},
    };
    for (const Step& s : steps) {
        b->moveToCell(s.fromColumn, s.fromRow);
        QTest::keyClick(control<QLineEdit>(b, "txtGridder"), s.key, s.modifiers);
        EXPECT_EQ(b->currentColumn(), s.toColumn) << s.fromColumn << "," << s.fromRow;
        EXPECT_EQ(b->currentRow(), s.toRow) << s.fromColumn << "," << s.fromRow;
    }
    // A press on the grid moves the box to the cell under it; it changes nothing.
    const auto& g = b->geometry();
    EXPECT_FALSE(session.project.fileModified);
    QTest::mouseClick(control<GridPicture>(b, "picChild"), Qt::LeftButton, {},
                      QPoint(g.column[6] + 3, g.rowBoundary(2) + 3));
    EXPECT_EQ(b->currentColumn(), 6);
    EXPECT_EQ(b->currentRow(), 2);
    EXPECT_FALSE(session.project.fileModified);

    // On the buttons Tab goes round them in their order; Enter presses the focused one.
    QApplication::setActiveWindow(b);
    control<QPushButton>(b, "cmdBack")->setFocus();
    QTest::keyClick(control<QPushButton>(b, "cmdBack"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>(b, "cmdContinue"));
    QTest::keyClick(control<QPushButton>(b, "cmdContinue"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>(b, "cmdPrint"));
    control<QPushButton>(b, "cmdContinue")->setFocus();
    QTest::keyClick(control<QPushButton>(b, "cmdContinue"), Qt::Key_Return);
    EXPECT_TRUE(platform.messages().empty());
    ASSERT_NE(rockScreen(), nullptr);
    EXPECT_TRUE(rockScreen()->isVisible());
    EXPECT_FALSE(b->isVisible());
}

TEST_F(PreviewTest, PageDownMovesTheEditBoxByTheRowsInView)
{
    PreviewHeaderScreen* a = open(writeSlope("thirty.dat", 30));
    control<QPushButton>(a, "cmdContinue")->click();
    CellGridScreen* b = partB();
    ASSERT_NE(b, nullptr);
    auto* box = control<QLineEdit>(b, "txtGridder");
    b->moveToCell(2, 0);
    QTest::keyClick(box, Qt::Key_PageDown);
    EXPECT_EQ(b->currentRow(), 12);
    QTest::keyClick(box, Qt::Key_PageDown);
    QTest::keyClick(box, Qt::Key_PageDown);
    EXPECT_EQ(b->currentRow(), 29);
    EXPECT_EQ(b->currentColumn(), 2);
    // The grid follows the box: its last row is in view.
    EXPECT_EQ(control<QScrollBar>(b, "VScroll1")->value(),
              control<QScrollBar>(b, "VScroll1")->maximum());
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(b->currentRow(), 0);
    EXPECT_EQ(control<QScrollBar>(b, "VScroll1")->value(), 0);
}

TEST_F(PreviewTest, ContinueCommitsAndChecksTheTextLeftInTheEditBox)
{
    PreviewHeaderScreen* a = open(writeSlope("three.dat", 3));
    control<QPushButton>(a, "cmdContinue")->click();
    CellGridScreen* b = partB();
    b->moveToCell(2, 1);
    control<QLineEdit>(b, "txtGridder")->setText("1.5");
    platform.answerMessage(MessageButton::Ok);
    control<QPushButton>(b, "cmdContinue")->click();
    EXPECT_EQ(platform.lastMessage().helpTopic, 120);
    EXPECT_EQ(b->gridText(2, 1), "1.5");
    EXPECT_DOUBLE_EQ(session.project.cells[2].tangentialCoefficient, 1.5);
    EXPECT_EQ(b->currentColumn(), 2);
    EXPECT_EQ(b->currentRow(), 1);

    // A letter in the cell number column.
    b->moveToCell(0, 2);
    control<QLineEdit>(b, "txtGridder")->setText("x");
    b->moveToCell(2, 1);
    control<QLineEdit>(b, "txtGridder")->setText(".8");
    platform.answerMessage(MessageButton::Ok);
    control<QPushButton>(b, "cmdContinue")->click();
    EXPECT_EQ(platform.lastMessage().helpTopic, 185);
    EXPECT_EQ(b->currentColumn(), 0);
    EXPECT_EQ(b->currentRow(), 2);
    EXPECT_EQ(control<QLineEdit>(b, "txtGridder")->text(), "x");
    session.project.fileModified = false;
}

TEST_F(PreviewTest, BeginYIsCommittedInSinglePrecision)
{
    PreviewHeaderScreen* a = open(writeSlope("two.dat", 2));
    control<QPushButton>(a, "cmdContinue")->click();
    CellGridScreen* b = partB();
    b->moveToCell(5, 0);
    control<QLineEdit>(b, "txtGridder")->setText("1234.5678");
    b->moveToCell(6, 0);
    EXPECT_EQ(session.project.cells[1].beginY, 1234.5678f);
    EXPECT_NE(static_cast<double>(session.project.cells[1].beginY), 1234.5678);
    // Beyond single precision's range: an infinity, which the run refuses.
    b->moveToCell(5, 0);
    control<QLineEdit>(b, "txtGridder")->setText("1e300");
    b->moveToCell(6, 0);
    EXPECT_TRUE(std::isinf(session.project.cells[1].beginY));
}

TEST_F(PreviewTest, ContinueHandsDefaultsAndUnitsToTheSetupScreens)
{
    openToRockScreen(VEXA_EXAMPLES_DIR "/quarry_face_bench.dat");
    RockSpecificationsScreen* rock = rockScreen();
    EXPECT_EQ(control<QLineEdit>(rock, "txtStartX")->text(), "0.3");
    EXPECT_EQ(control<QLineEdit>(rock, "txtStartY")->text(), "-0.3");
    EXPECT_EQ(control<QLineEdit>(rock, "txtRockDensity")->text(), "2646");
    EXPECT_EQ(control<QLabel>(rock, "lblXVelocityUnits")->text(), "m/sec");
    EXPECT_EQ(control<QLabel>(rock, "lblDensityUnits")->text(), "kg/m^3");
    EXPECT_EQ(control<QLabel>(dimensions(), "lblDiameterUnits")->text(), "m");
    EXPECT_FALSE(partB()->isVisible());
    EXPECT_TRUE(platform.messages().empty());

    // Back from the rock screen, changed values survive the next Continue.
    control<QLineEdit>(rock, "txtStartX")->setText("2");
    control<QPushButton>(rock, "cmdBack")->click();
    EXPECT_TRUE(partB()->isVisible());
    control<QPushButton>(partB(), "cmdContinue")->click();
    EXPECT_EQ(control<QLineEdit>(rock, "txtStartX")->text(), "2");
}

TEST_F(PreviewTest, BackKeepsEditsAndTheOpeningNumberOfCells)
{
    PreviewHeaderScreen* a = open(writeSlope("three.dat", 3));
    control<QPushButton>(a, "cmdContinue")->click();
    partB()->moveToCell(1, 0);
    control<QLineEdit>(partB(), "txtGridder")->setText("2");
    control<QPushButton>(partB(), "cmdBack")->click();
    flushDeletes();
    EXPECT_EQ(partB(), nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(session.project.cellTexts[0][ColRoughness], "2");
    // Lowering after Back is still refused against the file's own 3 cells.
    control<QLineEdit>(a, "txtCellNumberAnswer")->setText("2");
    platform.answerMessage(MessageButton::Ok);
    control<QPushButton>(a, "cmdContinue")->click();
    EXPECT_EQ(platform.lastMessage().helpTopic, 150);
    EXPECT_EQ(control<QLineEdit>(a, "txtCellNumberAnswer")->text(), "3");
    control<QPushButton>(a, "cmdContinue")->click();
    ASSERT_NE(partB(), nullptr);
    EXPECT_EQ(partB()->gridText(1, 0), "2");
    session.project.fileModified = false;
}

TEST_F(PreviewTest, EditMenuGoesThroughTheClipboard)
{
    PreviewHeaderScreen* a = open(writeSlope("two.dat", 2));
    control<QPushButton>(a, "cmdContinue")->click();
    CellGridScreen* b = partB();
    b->moveToCell(3, 0);
    control<QLineEdit>(b, "txtGridder")->setText(".25");
    control<QAction>(b, "mnuCut")->trigger();
    EXPECT_EQ(platform.clipboardText(), ".25");
    EXPECT_EQ(control<QLineEdit>(b, "txtGridder")->text(), "");
    b->moveToCell(2, 1);
    control<QAction>(b, "mnuPaste")->trigger();
    EXPECT_EQ(control<QLineEdit>(b, "txtGridder")->text(), ".25");
    control<QAction>(b, "mnuCopy")->trigger();
    EXPECT_EQ(platform.clipboardText(), ".25");
    // The keys do the same as the menu, on the whole box.
    control<QLineEdit>(b, "txtGridder")->setText("7.5");
    QTest::keyClick(control<QLineEdit>(b, "txtGridder"), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(platform.clipboardText(), "7.5");
    EXPECT_EQ(control<QLineEdit>(b, "txtGridder")->text(), "");
    QTest::keyClick(control<QLineEdit>(b, "txtGridder"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(control<QLineEdit>(b, "txtGridder")->text(), "7.5");
}

TEST_F(PreviewTest, SaveChangesWritesTheGridAndClearsTheChangeMark)
{
    PreviewHeaderScreen* a = open(writeSlope("two.dat", 2));
    control<QPushButton>(a, "cmdContinue")->click();
    CellGridScreen* b = partB();
    session.project.fileModified = true;
    b->moveToCell(1, 1);
    control<QLineEdit>(b, "txtGridder")->setText("3");
    const QString target = dir.filePath("saved.dat");
    platform.answerSave(target);
    control<QPushButton>(b, "cmdSaveChanges")->click();
    EXPECT_FALSE(session.project.fileModified);
    // The dialog proposed the opened file itself, lower-case extension and all.
    ASSERT_EQ(platform.saveDialogs().size(), 1u);
    EXPECT_EQ(platform.saveDialogs()[0].proposedName, dir.filePath("two.dat"));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("\"U.S.\",2,5,"));
    EXPECT_TRUE(lines[2].startsWith("3,.8,.3,10,190,20,180")) << lines[2].toStdString();
    EXPECT_EQ(b->currentColumn(), 1);

    session.project.fileModified = true;
    platform.cancelSave();
    control<QPushButton>(b, "cmdSaveChanges")->click();
    EXPECT_TRUE(session.project.fileModified);
    // What was saved is what closing compares with: no question for it.
    EXPECT_FALSE(session.inputChanged());
    control<QLineEdit>(b, "txtGridder")->setText("4");
    session.commitPendingEdits();
    EXPECT_TRUE(session.inputChanged());
    session.project.fileModified = false;
}

} // namespace
} // namespace vexa::test
