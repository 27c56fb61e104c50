// The controls the result pages are built of: title box, read-only strip, label,
// remarks box and button, each with its objectName and designed geometry.
#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vexa {

QLineEdit* makeTitleBox(QWidget* page, int x, int y, int w, int h);
QLineEdit* makeStrip(QWidget* page, const char* name, QRect geometry);
QLabel* makeLabel(QWidget* page, const char* name, const QString& text, QRect geometry,
                  Qt::Alignment alignment = Qt::AlignLeft, bool border = false);
QPlainTextEdit* makeRemarks(QWidget* page, QRect geometry);
QPushButton* makeButton(QWidget* page, const char* name, const QString& text, QRect geometry);

} // namespace vexa
