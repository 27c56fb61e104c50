// Preview part B's keys and mouse: moving the edit box over the grid and the focus
// over the buttons.
#include "ui/preview/cell_grid_screen.h"

#include "ui/shell/session.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollArea>

#include <algorithm>

namespace vexa {

bool CellGridScreen::handleGridKey(const QKeyEvent& event)
{
    const int n = geometry_.rows;
    if (n <= 0)
        return false;
    int c = column_;
    int r = row_;
    // A page is the rows the window shows; Page Up and Down stop at the first and last.
    const int page = std::max(1, picGrid->height() / std::max(1, geometry_.rowBoundary(1)));
    const bool control = event.modifiers() & Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_PageUp:
        r = std::max(0, r - page);
        break;
    case Qt::Key_PageDown:
        r = std::min(n - 1, r + page);
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        // Home and End alone move within the box's text.
        if (!control)
            return false;
        c = event.key() == Qt::Key_Home ? 1 : 7;
        r = event.key() == Qt::Key_Home ? 0 : n - 1;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (c == 7) {
            c = 1;
            r = r + 1 == n ? 0 : r + 1;
        } else {
            ++c;
        }
        break;
    case Qt::Key_Left:
        c = c <= 1 ? 7 : c - 1;
        break;
    case Qt::Key_Right:
        c = c == 7 ? 1 : c + 1;
        break;
    case Qt::Key_Up:
        r = r == 0 ? n - 1 : r - 1;
        break;
    case Qt::Key_Down:
        r = r + 1 == n ? 0 : r + 1;
        break;
    default:
        return false;
    }
    moveToCell(c, r);
    keepBoxInView();
    txtGridder->setFocus();
    return true;
}

void CellGridScreen::keepBoxInView()
{
    // The smallest scroll that shows the whole cell, as a list follows its current row.
    auto follow = [](QScrollBar* bar, int from, int to, int visible) {
        if (from < bar->value())
            bar->setValue(from);
        else if (to > bar->value() + visible)
            bar->setValue(to - visible);
    };
    follow(verticalScroll, geometry_.rowBoundary(row_), geometry_.rowBoundary(row_ + 1) + 1,
           picGrid->height());
    follow(horizontalScroll, geometry_.column[column_], geometry_.column[column_ + 1] + 1,
           picGrid->width());
    // On a screen too narrow for the grid, the screen scrolls across to the whole cell.
    const QRect box(txtGridder->mapTo(gridScroll->widget(), QPoint()), txtGridder->size());
    gridScroll->ensureVisible(box.center().x(), box.center().y(), box.width() / 2 + 4, 0);
}

bool CellGridScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gridArea && event->type() == QEvent::Resize) {
        placeGridWindow();
        return false;
    }
    if (event->type() == QEvent::Wheel &&
        (watched == picGrid || watched == picChild || watched == txtGridder)) {
        // The wheel over the grid turns the grid's bar.
        if (verticalScroll->isVisible())
            QCoreApplication::sendEvent(verticalScroll, event);
        return true;
    }
    if (event->type() != QEvent::KeyPress || watched == picGrid)
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    if (watched == txtGridder) {
        // The Edit menu's keys act on the whole box through the shared clipboard, not
        // on the box's own selection.
        for (auto [sequence, action] :
             {std::pair{QKeySequence::Cut, mnuCut}, std::pair{QKeySequence::Copy, mnuCopy},
              std::pair{QKeySequence::Paste, mnuPaste}})
            if (keyEvent->matches(sequence)) {
                action->trigger();
                return true;
            }
    }
    if (watched == txtGridder || watched == picChild)
        return handleGridKey(*keyEvent);
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool advance = key == Qt::Key_Tab || enter;
    const QList<QPushButton*> order{cmdPrint, cmdSaveChanges, cmdBack, cmdContinue};
    if (auto* button = qobject_cast<QPushButton*>(watched); button && order.contains(button)) {
        // Enter presses a focused button, as on every screen; Tab goes round them.
        if (enter)
            button->click();
        else if (advance)
            order[(order.indexOf(button) + 1) % order.size()]->setFocus();
        const bool arrow =
            key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
        return advance || arrow;
    }
    if (advance) {
        cmdContinue->setFocus();
        return true;
    }
    return false;
}

void CellGridScreen::mousePressed(QPoint pos)
{
    // Only a changed text counts as a change of the file, not a click.
    int c = column_;
    int r = row_;
    for (int i = 0; i < 8; ++i)
        if (geometry_.column[i] <= pos.x() && pos.x() < geometry_.column[i + 1])
            c = i;
    for (int i = 0; i < geometry_.rows; ++i)
        if (geometry_.rowBoundary(i) <= pos.y() && pos.y() < geometry_.rowBoundary(i + 1))
            r = i;
    moveToCell(c, r);
    keepBoxInView();
    txtGridder->setFocus();
}

} // namespace vexa
