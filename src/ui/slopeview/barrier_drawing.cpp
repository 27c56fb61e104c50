// Barriers drawn over the profile, with their names above them.
#include "ui/slopeview/barrier_drawing.h"

#include "ui/platform/latin_text.h"
#include "ui/slopeview/profile_drawing.h"

#include <cmath>
#include <numbers>

namespace vexa {

namespace {

// The ground at x: on the cell that holds it, else none (off the slope).
bool groundAt(const std::vector<SlopeCell>& cells, const ViewWindow& w, double x, double& y)
{
    for (int i = w.firstCell; i <= w.lastCell && i < static_cast<int>(cells.size()); ++i) {
        const SlopeCell& c = cells[static_cast<size_t>(i)];
        if (c.beginX <= x && x <= c.endX) {
            y = groundY(c, x);
            return true;
        }
    }
    return false;
}

} // namespace

void drawBarriers(UserCanvas& canvas, const std::vector<SlopeCell>& cells,
                  const std::vector<Barrier>& barriers, const ViewWindow& w)
{
    const double labelHeight = canvas.textHeight(QStringLiteral("B"));
    for (const Barrier& b : barriers) {
        double ground = 0;
        if (!groundAt(cells, w, b.x, ground))
            continue;
        double topX = b.x;
        double topY = 0;
        if (b.kind == Barrier::Kind::Line) {
            // Dashed up to the top of the window: it records at any height.
            canvas.setLineWidth(1);
            const double dash = w.largerExtent / 60;
            for (double y = ground; y < w.maxY; y += 2 * dash)
                canvas.line(b.x, y, b.x, std::min(y + dash, w.maxY));
            topY = ground + w.largerExtent / 10;
        } else {
            const double lean = b.inclination * std::numbers::pi / 180;
            topX = b.x + b.height * std::sin(lean);
            topY = ground + b.height * std::cos(lean);
            canvas.setLineWidth(3);
            canvas.line(b.x, ground, topX, topY);
        }
        canvas.setLineWidth(1);
        const QString name = latinText(b.name);
        canvas.text(topX - canvas.textWidth(name) / 2, topY - 1.5 * labelHeight, name);
    }
}

QImage barrierOverlay(const QImage& image, const PlotScale& scale,
                      const std::vector<SlopeCell>& cells, const std::vector<Barrier>& barriers,
                      const ViewWindow& w)
{
    QImage overlay(image.size(), QImage::Format_ARGB32_Premultiplied);
    overlay.setDevicePixelRatio(image.devicePixelRatio());
    overlay.fill(Qt::transparent);
    {
        QPainter painter(&overlay);
        painter.setRenderHint(QPainter::TextAntialiasing);
        UserCanvas canvas(painter, QRectF(QPointF(0, 0), overlay.deviceIndependentSize()), scale);
        drawBarriers(canvas, cells, barriers, w);
        // What was drawn, in the barriers' own colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRectF(QPointF(0, 0), overlay.deviceIndependentSize()),
                         QColor(200, 30, 30));
    }
    return overlay;
}

} // namespace vexa
