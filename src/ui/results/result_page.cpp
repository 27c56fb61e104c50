// The common frame of every result, graph and final options window.
#include "ui/results/result_page.h"

#include "ui/results/page_controls.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>

namespace vexa {

ResultPage::ResultPage(const char* name, int widthTwips, int heightTwips, bool minMax)
    : QWidget(nullptr)
{
    setObjectName(QString::fromLatin1(name));
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint;
    if (minMax)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    designed_ = QSize(tw(widthTwips), tw(heightTwips));
    setFixedSize(designed_);
    setFont(pageFont());
    // Centred across when shown; this is where the top stays.
    move(0, tw(1800));
}

void ResultPage::makeGrowable(std::function<void(QSize extra)> relayOut)
{
    relayOut_ = std::move(relayOut);
    setMinimumSize(designed_);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
}

void ResultPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (relayOut_)
        relayOut_(size() - designed_);
}

QPushButton* ResultPage::addButton(PageButton kind, QPushButton* button)
{
    buttons_[static_cast<size_t>(kind)] = button;
    connect(button, &QPushButton::clicked, this, [this, kind] { emit buttonClicked(kind); });
    return button;
}

QPushButton* ResultPage::addButton(PageButton kind, const char* name, const QString& text,
                                   QRect geometry)
{
    return addButton(kind, makeButton(this, name, text, geometry));
}

void ResultPage::addButtonRow(std::span<const PageButtonPlace> row, int top)
{
    for (const PageButtonPlace& b : row)
        addButton(b.kind, b.name, QString::fromLatin1(b.text), QRect(b.left, top, b.width, 33));
}

void ResultPage::focusButton(PageButton button)
{
    if (QPushButton* b = buttons_[static_cast<size_t>(button)])
        b->setFocus();
}

void ResultPage::setButtonShown(PageButton button, bool shown)
{
    if (QPushButton* b = buttons_[static_cast<size_t>(button)])
        b->setVisible(shown);
}

bool ResultPage::hasButton(PageButton button) const
{
    return buttons_[static_cast<size_t>(button)] != nullptr;
}

QFont ResultPage::pageFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    return f;
}

QFont ResultPage::titleBoxFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(12.75);
    f.setBold(true);
    f.setUnderline(true);
    return f;
}

void ResultPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && onEscape) {
        QWidget* focus = focusWidget();
        if (focus == nullptr || focus == this)
            onEscape();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace vexa
