// Windows that fit the screen: a scroll area that asks for its contents' whole size,
// and the step that puts a window too large for the available area into one.
#pragma once

#include <QScrollArea>
#include <QSize>

namespace vexa {

// Asks for the size of its widget (plus its frame), so that a layout gives it the
// whole contents when there is room and scrolls them when there is not.
class FittingScrollArea : public QScrollArea
{
    Q_OBJECT
  public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// A window whose least size is larger than area (the screen's available area less the
// window manager's frame) gets its contents moved into a FittingScrollArea and is
// sized to the area; one that can shrink is only sized down to it. True when the
// window was changed.
bool fitWindowToArea(QWidget* window, QSize area);

} // namespace vexa
