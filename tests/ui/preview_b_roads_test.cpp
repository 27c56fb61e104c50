// Preview part B in use: the value left in the edit box on every road away from the
// screen, the grid following its edit box, the wheel, and the visible keyboard focus.
#include "preview_fixture.h"
#include "ui/shell/main_window.h"
#include "ui/support/find_control.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWheelEvent>

#include <functional>

namespace vexa::test {
namespace {

class PartBRoadsTest : public RunScreensTest
{
  protected:
    // The road-cut example in part B, cell 1's Surface R. clicked and `9.75` typed over
    // its text, the edit box not moved.
    // The file opened and continued to part B, which is shown and active.
    CellGridScreen* showPartB(const QString& path)
    {
        PreviewHeaderScreen* a = open(path);
        if (!a)
            return nullptr;
        control<QPushButton>(a, "cmdContinue")->click();
        CellGridScreen* b = partB();
        if (!b)
            return nullptr;
        b->show();
        QApplication::setActiveWindow(b);
        return b;
    }

    CellGridScreen* typeIntoFirstCell()
    {
        CellGridScreen* b = showPartB(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat");
        if (!b)
            return nullptr;
        const auto& g = b->geometry();
        QTest::mouseClick(control<GridPicture>(b, "picChild"), Qt::LeftButton, {},
                          QPoint((g.column[1] + g.column[2]) / 2, 10));
        EXPECT_EQ(control<QLineEdit>(b, "txtGridder")->text(), "1.5");
        control<QLineEdit>(b, "txtGridder")->selectAll();
        QTest::keyClicks(control<QLineEdit>(b, "txtGridder"), "9.75");
        EXPECT_EQ(b->currentColumn(), 1);
        EXPECT_EQ(b->currentRow(), 0);
        return b;
    }

    QByteArray secondLineOf(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return "(no file " + path.toLatin1() + ")";
        const QList<QByteArray> lines = f.readAll().split('\n');
        return lines.size() > 1 ? lines[1] : QByteArray("(one line)");
    }
};

TEST_F(PartBRoadsTest, TheValueLeftInTheEditBoxIsKeptOnEveryRoad)
{
    struct Road
    {
        const char* name;
        // Takes the road; returns the saved file's path when the road writes one.
        std::function<QString(CellGridScreen&)> take;
    };
    const Road roads[] = {
        {"Esc, Yes, save",
         [this](CellGridScreen& b) {
             const QString target = dir.filePath("esc.dat");
             platform.answerMessage(MessageButton::Yes); // close this file?
             platform.answerMessage(MessageButton::Yes); // save?
             platform.answerSave(target);
             QTest::keyClick(control<QLineEdit>(b, "txtGridder"), Qt::Key_Escape);
             return target;
         }},
        {"close box, Yes, save",
         [this](CellGridScreen& b) {
             const QString target = dir.filePath("closebox.dat");
             platform.answerMessage(MessageButton::Yes);
             platform.answerMessage(MessageButton::Yes);
             platform.answerSave(target);
             EXPECT_TRUE(b.close());
             return target;
         }},
        {"Save Changes",
         [this](CellGridScreen& b) {
             const QString target = dir.filePath("saved.dat");
             platform.answerSave(target);
             control<QPushButton>(b, "cmdSaveChanges")->click();
             return target;
         }},
        {"File > Exit",
         [this](CellGridScreen&) {
             MainWindow window(session);
             control<QAction>(window, "mnuFileExit")->trigger();
             EXPECT_DOUBLE_EQ(session.project.cells[1].surfaceRoughness, 9.75);
             return QString();
         }},
        {"Back",
         [this](CellGridScreen& b) {
             control<QPushButton>(b, "cmdBack")->click();
             EXPECT_EQ(session.project.cellTexts[0][ColRoughness], "9.75");
             return QString();
         }},
        {"Continue",
         [this](CellGridScreen& b) {
             control<QPushButton>(b, "cmdContinue")->click();
             EXPECT_TRUE(rockScreen() && rockScreen()->isVisible());
             EXPECT_EQ(session.project.cellTexts[0][ColRoughness], "9.75");
             EXPECT_DOUBLE_EQ(session.project.cells[1].surfaceRoughness, 9.75);
             return QString();
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        CellGridScreen* b = typeIntoFirstCell();
        ASSERT_NE(b, nullptr);
        const QString saved = road.take(*b);
        if (!saved.isEmpty()) {
            EXPECT_TRUE(secondLineOf(saved).startsWith("9.75,.85,.35,0,210,40,190"))
                << secondLineOf(saved).toStdString();
        }
        EXPECT_TRUE(platform.allAnswersUsed());
        platform.clearCalls();
        session.project.fileModified = false;
        session.closeFile();
        flushDeletes();
    }
}

// An edit reached with the keys alone (no press on the grid) is offered for saving when
// the file is closed, like one reached with the mouse; so are Cut and Paste.
TEST_F(PartBRoadsTest, AKeyboardEditIsOfferedForSavingOnClose)
{
    const struct
    {
        const char* name;
        std::function<void(CellGridScreen&)> edit;
    } edits[] = {
        {"typed",
         [](CellGridScreen& b) {
             control<QLineEdit>(b, "txtGridder")->selectAll();
             QTest::keyClicks(control<QLineEdit>(b, "txtGridder"), "9.75");
         }},
        {"pasted",
         [this](CellGridScreen& b) {
             platform.setClipboardText("9.75");
             control<QAction>(b, "mnuPaste")->trigger();
         }},
        {"cut", [](CellGridScreen& b) { control<QAction>(b, "mnuCut")->trigger(); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        CellGridScreen* b = showPartB(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat");
        ASSERT_NE(b, nullptr);
        b->moveToCell(1, 0);
        ASSERT_FALSE(session.project.fileModified);
        e.edit(*b);
        platform.answerMessage(MessageButton::Yes); // close this file?
        platform.answerMessage(MessageButton::No);  // save? (asked only when modified)
        QTest::keyClick(control<QLineEdit>(b, "txtGridder"), Qt::Key_Escape);
        EXPECT_TRUE(platform.allAnswersUsed());
        platform.clearCalls();
        session.project.fileModified = false;
        session.closeFile();
        flushDeletes();
    }
}

TEST_F(PartBRoadsTest, TheGridFollowsItsEditBoxAndTheWheel)
{
    CellGridScreen* b = showPartB(writeSlope("twenty.dat", 20));
    ASSERT_NE(b, nullptr);
    const auto boxRowIsVisible = [b] {
        const int top = control<QLineEdit>(b, "txtGridder")
                            ->mapTo(control<QWidget>(b, "picGrid"), QPoint(0, 0))
                            .y();
        return top >= 0 && top + control<QLineEdit>(b, "txtGridder")->height() <=
                               control<QWidget>(b, "picGrid")->height();
    };
    // The load leaves the drawing at the top and the box on the last row.
    ASSERT_EQ(control<QScrollBar>(b, "VScroll1")->value(), 0);
    b->moveToCell(1, 0);
    ASSERT_TRUE(boxRowIsVisible());

    // Down past the 12 visible rows: the grid scrolls one row at a time with the box.
    for (int r = 1; r < 20; ++r) {
        QTest::keyClick(control<QLineEdit>(b, "txtGridder"), Qt::Key_Down);
        ASSERT_EQ(b->currentRow(), r);
        EXPECT_TRUE(boxRowIsVisible()) << "row " << r;
    }
    EXPECT_EQ(control<QScrollBar>(b, "VScroll1")->value(),
              control<QScrollBar>(b, "VScroll1")->maximum());
    // Down on the last row wraps to row 0, and the grid goes back up with i
    QTest::keyClick(control<QLineEdit>(b, "txtGridder"), Qt::Key_Down);
    EXPECT_EQ(b->currentRow(), 0);
    EXPECT_EQ(control<QScrollBar>(b, "VScroll1")->value(), 0);
    EXPECT_TRUE(boxRowIsVisible());

    // The wheel, over the drawing or over the edit box, turns the scroll bar.
    for (QWidget* target : {static_cast<QWidget*>(control<GridPicture>(b, "picChild")),
                            static_cast<QWidget*>(control<QLineEdit>(b, "txtGridder"))}) {
        control<QScrollBar>(b, "VScroll1")->setValue(0);
        const QPointF at(5, 5);
        QWheelEvent down(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &down);
        EXPECT_GT(control<QScrollBar>(b, "VScroll1")->value(), 0)
            << target->objectName().toStdString();
        EXPECT_EQ(control<GridPicture>(b, "picChild")->y(),
                  -control<QScrollBar>(b, "VScroll1")->value());
    }
}

TEST_F(PartBRoadsTest, TheFocusedButtonShowsItHasTheFocus)
{
    CellGridScreen* b = showPartB(writeSlope("two.dat", 2));
    ASSERT_NE(b, nullptr);
    // The same button drawn without and with the focus, the focus moved by the screen's
    // own key handling (Tab round the buttons).
    control<QPushButton>(b, "cmdBack")->setFocus();
    const QImage unfocused = control<QPushButton>(b, "cmdPrint")->grab().toImage();
    QTest::keyClick(control<QPushButton>(b, "cmdBack"), Qt::Key_Tab);
    QTest::keyClick(control<QPushButton>(b, "cmdContinue"), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), control<QPushButton>(b, "cmdPrint"));
    const QImage focused = control<QPushButton>(b, "cmdPrint")->grab().toImage();
    EXPECT_NE(focused, unfocused);
}

TEST_F(PartBRoadsTest, TheHeadingBarsLieOnTheColumnLines)
{
    CellGridScreen* b = showPartB(writeSlope("two.dat", 2));
    ASSERT_NE(b, nullptr);
    // Heading and grid start at the same x, so the label's x is the grid's x.
    ASSERT_EQ(control<GridHeading>(b, "lblTitles")->mapTo(b, QPoint()).x(),
              control<QWidget>(b, "picGrid")->mapTo(b, QPoint()).x());
    const QImage heading = control<GridHeading>(b, "lblTitles")->grab().toImage();
    // The longest run of ink down the pixel column x.
    const auto inkRun = [&heading](int x) {
        int longest = 0;
        int run = 0;
        for (int y = 0; y < heading.height(); ++y) {
            run = qGray(heading.pixel(x, y)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    };
    // A bar runs from above the capitals to below the baseline: longer than any stroke
    // of the letters around it.
    const QFontMetrics metrics(control<GridHeading>(b, "lblTitles")->font());
    const int barHeight = metrics.boundingRect(QLatin1Char('|')).height();
    ASSERT_GT(barHeight, metrics.capHeight() + 2);
    for (int c = 1; c <= 7; ++c) {
        const int line = b->geometry().column[c];
        EXPECT_GE(std::max(inkRun(line), inkRun(line + 1)), barHeight - 2)
            << "column line " << c << " at " << line;
    }
}

} // namespace
} // namespace vexa::test
