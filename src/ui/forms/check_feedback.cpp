// Showing a failed check on a screen.
#include "ui/forms/check_feedback.h"

#include "ui/platform/platform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vexa {

QString fieldText(const QWidget* field)
{
    if (auto* e = qobject_cast<const QLineEdit*>(field))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(field))
        return c->currentText();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(field))
        return t->toPlainText();
    return {};
}

void setFieldText(QWidget* field, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(field))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(field))
        c->setEditText(text);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(field))
        t->setPlainText(text);
}

void focusRefusedField(QWidget* field)
{
    field->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(field))
        e->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(field); c && c->lineEdit())
        c->lineEdit()->selectAll();
}

void showCheckFailure(Platform& platform, const CheckFailure& failure, const CheckFields& fields)
{
    if (failure.resetText) {
        if (auto it = fields.find(failure.resetField); it != fields.end())
            setFieldText(it->second, fromLatin1(*failure.resetText));
    }
    platform.error(fromLatin1(failure.message), failure.helpTopic, fromLatin1(failure.title));
    if (auto it = fields.find(failure.focus); it != fields.end())
        focusRefusedField(it->second);
}

} // namespace vexa
