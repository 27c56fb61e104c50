// Fitting windows into the available screen area, scrolling what cannot shrink.
#include "ui/forms/fit_to_screen.h"

#include <QLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vexa {

QSize FittingScrollArea::sizeHint() const
{
    const int frame = 2 * frameWidth();
    const QWidget* w = widget();
    return w ? w->sizeHint().expandedTo(w->minimumSize()) + QSize(frame, frame)
             : QScrollArea::sizeHint();
}

QSize FittingScrollArea::minimumSizeHint() const
{
    // Room for the bars and a little of the contents.
    const int bar = verticalScrollBar()->sizeHint().width();
    return {4 * bar, 4 * bar};
}

bool fitWindowToArea(QWidget* window, QSize area)
{
    if (area.isEmpty())
        return false;
    QLayout* layout = window->layout();
    const QSize least = layout ? window->minimumSizeHint().expandedTo(window->minimumSize())
                               : window->minimumSize().expandedTo(window->size());
    if (least.width() <= area.width() && least.height() <= area.height()) {
        const QSize wanted =
            layout ? window->sizeHint().expandedTo(window->size()) : window->size();
        if (wanted.width() <= area.width() && wanted.height() <= area.height())
            return false;
        window->resize(wanted.boundedTo(area));
        return true;
    }
    // Everything the window holds moves, as laid out, onto one page of contents.
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrolledContents"));
    const QSize whole = layout ? window->sizeHint().expandedTo(least) : least;
    if (layout)
        contents->setLayout(layout); // takes the layout and the widgets it places
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == contents || child->isWindow())
            continue;
        const QRect place = child->geometry();
        const bool shown = !child->isHidden();
        child->setParent(contents);
        child->setGeometry(place);
        child->setVisible(shown);
    }
    contents->setMinimumSize(whole);
    auto* scroll = new FittingScrollArea;
    scroll->setObjectName(QStringLiteral("screenScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(contents);
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // A bar across takes height from the contents, one down takes width: room for them,
    // so that a window too wide only scrolls across.
    QSize size = scroll->sizeHint();
    if (size.width() > area.width())
        size.rheight() += scroll->horizontalScrollBar()->sizeHint().height();
    if (size.height() > area.height())
        size.rwidth() += scroll->verticalScrollBar()->sizeHint().width();
    window->resize(size.boundedTo(area));
    return true;
}

} // namespace vexa
