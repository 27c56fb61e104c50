// Puts a failed check on screen: the field reset, the message box, the focus move.
#pragma once

#include "io/run_checks.h"

#include <QWidget>

#include <map>

namespace vexa {

class Platform;

// The fields of a screen by the check field they stand for (line edits and combo boxes).
using CheckFields = std::map<CheckField, QWidget*>;

QString fieldText(const QWidget* field);
void setFieldText(QWidget* field, const QString& text);

// Gives a refused field the focus with its text selected, so that what the user types
// next replaces it.
void focusRefusedField(QWidget* field);

// Resets the failure's field, shows its message ("Error", exclamation, OK, its topic)
// and moves the focus to the field it names, its text selected.
void showCheckFailure(Platform& platform, const CheckFailure& failure, const CheckFields& fields);

// Latin-1 both ways, so every byte of the 8-bit files survives.
inline std::string latin1(const QString& text)
{
    return text.toLatin1().toStdString();
}
inline QString fromLatin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace vexa
