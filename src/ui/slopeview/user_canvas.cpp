// User-coordinate drawing on any paint device.
#include "ui/slopeview/user_canvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>

namespace vexa {

UserCanvas::UserCanvas(QPainter& painter, const QRectF& area, const PlotScale& scale)
    : painter_(painter), area_(area), scale_(scale),
      sx_(scale.usable() ? area.width() / (scale.right - scale.left) : 0),
      sy_(scale.usable() ? area.height() / (scale.bottom - scale.top) : 0), font_(painter.font()),
      metrics_(font_, painter.device())
{
    setLineWidth(1);
}

QPointF UserCanvas::map(double x, double y) const
{
    return {area_.left() + (x - scale_.left) * sx_, area_.top() + (y - scale_.top) * sy_};
}

double UserCanvas::textWidth(const QString& text) const
{
    return sx_ == 0 ? 0 : metrics_.horizontalAdvance(text) / sx_;
}

double UserCanvas::textHeight(const QString&) const
{
    return sy_ == 0 ? 0 : metrics_.height() / sy_;
}

void UserCanvas::setFont(const QFont& font)
{
    if (font == font_)
        return;
    font_ = font;
    painter_.setFont(font_);
    metrics_ = QFontMetricsF(font_, painter_.device());
}

void UserCanvas::setLineWidth(int width)
{
    const QPaintDevice* device = painter_.device();
    const double dpiScale = device && device->logicalDpiX() > 96 ? device->logicalDpiX() / 96.0 : 1;
    QPen pen(Qt::black);
    pen.setWidthF(width * dpiScale);
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
}

void UserCanvas::line(double x1, double y1, double x2, double y2)
{
    painter_.drawLine(map(x1, y1), map(x2, y2));
}

void UserCanvas::text(double x, double top, const QString& text)
{
    const QPointF p = map(x, top);
    painter_.drawText(QPointF(p.x(), p.y() + metrics_.ascent()), text);
    if (log_)
        log_->push_back({text, x, top, font_.family()});
}

} // namespace vexa
