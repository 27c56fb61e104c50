// Enter-key focus order.
#include "ui/forms/enter_moves_focus.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace vexa {

EnterMovesFocus::EnterMovesFocus(std::vector<QWidget*> order)
    : QObject(order.empty() ? nullptr : order.front()), order_(std::move(order))
{
    for (QWidget* w : order_) {
        w->installEventFilter(this);
        // An editable combo box types into its own line edit.
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
    }
}

bool EnterMovesFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    for (size_t i = 0; i < order_.size(); ++i) {
        QWidget* w = order_[i];
        auto* combo = qobject_cast<QComboBox*>(w);
        if (watched != w && !(combo && watched == combo->lineEdit()))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            button->click();
        } else if (i + 1 < order_.size()) {
            order_[i + 1]->setFocus(Qt::TabFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(order_[i + 1]))
                edit->selectAll();
        }
        return true;
    }
    return false;
}

} // namespace vexa
