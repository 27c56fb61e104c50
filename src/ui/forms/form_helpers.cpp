// Labelled fields and the Enter-key focus order.
#include "ui/forms/form_helpers.h"

#include "ui/platform/latin_text.h"

#include <QKeyEvent>

namespace vexa {

QPushButton* namedButton(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLabel* placeLineField(QGridLayout* grid, int row, QLineEdit* box, const QString& label)
{
    auto* l = new QLabel(label);
    // "txtStartX" has the label "lblStartX".
    l->setObjectName("lbl" + box->objectName().mid(3));
    box->setFixedWidth(150);
    grid->addWidget(l, row, 0);
    grid->addWidget(box, row, 1);
    return l;
}

QLineEdit* addLineField(QGridLayout* grid, int row, const char* name, const QString& label,
                        QLabel** labelOut)
{
    auto* e = new QLineEdit;
    e->setObjectName(name);
    QLabel* l = placeLineField(grid, row, e, label);
    if (labelOut)
        *labelOut = l;
    return e;
}

void showText(QLineEdit* box, const std::string& text)
{
    const QString shown = latinText(text);
    if (box->text() != shown)
        box->setText(shown);
}

QLabel* addUnitLabel(QGridLayout* grid, int row, const char* name)
{
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setMinimumWidth(60);
    grid->addWidget(l, row, 2);
    return l;
}

bool EnterKeyOrder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (QWidget* target = next_(qobject_cast<QWidget*>(watched))) {
        target->setFocus();
        return true;
    }
    return false;
}

} // namespace vexa
