// The common frame of every result, graph and final options window.
#include "ui/results/result_window.h"

#include <QKeyEvent>

namespace vexa {

ResultWindow::ResultWindow(const char* name, int widthTwips, int heightTwips, bool minMax)
    : QWidget(nullptr)
{
    setObjectName(QString::fromLatin1(name));
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint;
    if (minMax)
        flags |= Qt::WindowMinMaxButtonsHint;
    setWindowFlags(flags);
    setFixedSize(tw(widthTwips), tw(heightTwips));
    setFont(pageFont());
    // Centred across when shown; this is where the top stays.
    move(0, tw(1800));
}

QFont ResultWindow::pageFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    return f;
}

QFont ResultWindow::titleBoxFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(12.75);
    f.setBold(true);
    f.setUnderline(true);
    return f;
}

void ResultWindow::keyPressEvent(QKeyEvent* event)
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
