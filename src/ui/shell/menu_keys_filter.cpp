// Keeping menu keys out of the text boxes.
#include "ui/shell/menu_keys_filter.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vexa {

bool MenuKeysFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Alt alone, not the Ctrl+Alt some keyboards type characters with.
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    if (mods != Qt::AltModifier || key->text().isEmpty() || !key->text().at(0).isPrint())
        return false;
    // An editable list box has the focus for its line edit and hands it the keys itself.
    const auto* list = qobject_cast<QComboBox*>(watched);
    const bool textBox = (list && list->isEditable()) || qobject_cast<QLineEdit*>(watched) ||
                         qobject_cast<QPlainTextEdit*>(watched) ||
                         qobject_cast<QTextEdit*>(watched) ||
                         qobject_cast<QAbstractSpinBox*>(watched);
    // A menu key that matched a menu never gets here: it was taken as a shortcut.
    return textBox;
}

} // namespace vexa
