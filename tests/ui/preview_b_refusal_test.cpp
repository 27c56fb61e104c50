// Part B's Continue on a refused cell: the edit box goes to it, wherever it was left,
// with the refused text selected and the focus.
#include "preview_fixture.h"

#include <QPushButton>
#include <QTest>

namespace vexa::test {
namespace {

class PartBRefusalTest : public RunScreensTest
{
};

TEST_F(PartBRefusalTest, TheEditBoxGoesToTheRefusedCellWithItsTextSelected)
{
    PreviewHeaderScreen* a = open(writeSlope("twenty.dat", 20));
    ASSERT_NE(a, nullptr);
    control<QPushButton>(a, "cmdContinue")->click();
    CellGridScreen* b = partB();
    ASSERT_NE(b, nullptr);
    b->show();
    QApplication::setActiveWindow(b);
    auto* box = control<QLineEdit>(b, "txtGridder");
    // "abc" typed into cell 2's Surface R., then the box moved on, far down the grid.
    b->moveToCell(1, 1);
    box->setText("abc");
    b->moveToCell(6, 18);
    platform.answerMessage(MessageButton::Ok);
    control<QPushButton>(b, "cmdContinue")->click();
    EXPECT_EQ(platform.lastMessage().text,
              "Please make sure a positive number is entered in each input box.");
    EXPECT_EQ(b->currentColumn(), 1);
    EXPECT_EQ(b->currentRow(), 1);
    EXPECT_EQ(box->text(), "abc");
    EXPECT_EQ(box->selectedText(), "abc");
    EXPECT_EQ(b->focusWidget(), box);
    // The grid scrolled back up to show it.
    const int top = box->mapTo(control<QWidget>(b, "picGrid"), QPoint()).y();
    EXPECT_GE(top, 0);
    EXPECT_LE(top + box->height(), control<QWidget>(b, "picGrid")->height());
    session.project.fileModified = false;
}

} // namespace
} // namespace vexa::test
