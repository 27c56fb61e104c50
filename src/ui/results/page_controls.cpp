// The controls the result pages are built of.
#include "ui/results/page_controls.h"

#include "ui/forms/form_helpers.h"
#include "ui/results/result_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vexa {

namespace {
const QColor teal(0, 128, 128);
} // namespace

QPlainTextEdit* makeRemarks(QWidget* page, QRect geometry)
{
    auto* box = new QPlainTextEdit(page);
    box->setObjectName(QStringLiteral("txtRemarks"));
    box->setGeometry(geometry);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    return box;
}

QLineEdit* makeStrip(QWidget* page, const char* name, QRect geometry)
{
    auto* strip = new QLineEdit(page);
    strip->setObjectName(QString::fromLatin1(name));
    strip->setGeometry(geometry);
    strip->setReadOnly(true);
    strip->setFrame(false);
    strip->setFocusPolicy(Qt::NoFocus);
    QPalette p = strip->palette();
    p.setColor(QPalette::Base, page->palette().color(QPalette::Window));
    strip->setPalette(p);
    return strip;
}

QLineEdit* makeTitleBox(QWidget* page, int x, int y, int w, int h)
{
    QLineEdit* box = makeStrip(page, "txtStats", QRect(x, y, w, h));
    box->setFont(ResultPage::titleBoxFont());
    QPalette p = box->palette();
    p.setColor(QPalette::Text, teal);
    box->setPalette(p);
    return box;
}

QLabel* makeLabel(QWidget* page, const char* name, const QString& text, QRect geometry,
                  Qt::Alignment alignment, bool border)
{
    auto* label = new QLabel(text, page);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    if (border) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setMargin(2);
    }
    return label;
}

QPushButton* makeButton(QWidget* page, const char* name, const QString& text, QRect geometry)
{
    QPushButton* button = namedButton(name, text, page);
    button->setGeometry(geometry);
    return button;
}

} // namespace vexa
