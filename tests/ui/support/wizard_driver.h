// Small helpers that type into the screens the way a user does.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTest>

namespace vexa::test {

// Replaces a box's text by typing (a read-only box keeps its text, as for a user).
inline void typeInto(QLineEdit* box, const QString& text)
{
    if (box->isReadOnly())
        return;
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    if (!text.isEmpty())
        QTest::keyClicks(box, text);
}

// Types into an editable combo box and leaves it for `next`, as a user moves on.
inline void typeIntoComboAndLeave(QComboBox* box, const QString& text, QWidget* next)
{
    QApplication::setActiveWindow(box->window());
    box->setFocus(Qt::MouseFocusReason);
    typeInto(box->lineEdit(), text);
    next->setFocus(Qt::TabFocusReason);
}

} // namespace vexa::test
