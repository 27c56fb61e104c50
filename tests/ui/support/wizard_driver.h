// Small helpers that type into the wizard's screens the way a user does.
#pragma once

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

} // namespace vexa::test
