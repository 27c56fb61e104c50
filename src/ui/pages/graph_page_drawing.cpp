// The printed graph page.
#include "ui/pages/graph_page_drawing.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace vexa {

namespace {
// Height over width of the printed chart: about the screen's proportions.
constexpr double kChartAspect = 0.62;
// The chart is laid out this much smaller than printed, so its 8 and 9 point texts
// print at about 10.5 and 12 points.
constexpr double kTextGrowth = 1.3;
} // namespace

void drawGraphPage(QPainter& painter, const QPaintDevice& device, const ChartDrawing& chart,
                   const QString& title)
{
    const double pageW = device.width();
    const double pageH = device.height();
    // The printable width of the text pages: a seventeenth of the width on each side.
    const double w = pageW * 15 / 17;
    const double h = w * kChartAspect;
    const QRectF target((pageW - w) / 2, (pageH - h) / 4, w, h);
    const double toScreen = 96.0 / device.logicalDpiY() / kTextGrowth;

    // The chart would cut a long title (the file path) short: it goes above the chart.
    double titleHeight = 0;
    if (!title.isEmpty()) {
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        int points = 12;
        font.setPixelSize(qRound(points * device.logicalDpiY() / 72.0));
        while (points > 6 && QFontMetricsF(font, &device).horizontalAdvance(title) > w) {
            --points;
            font.setPixelSize(qRound(points * device.logicalDpiY() / 72.0));
        }
        const QFontMetricsF metrics(font, &device);
        titleHeight = 1.5 * metrics.height();
        painter.save();
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(target.left() + (w - metrics.horizontalAdvance(title)) / 2,
                                 target.top() + metrics.ascent()),
                         title);
        painter.restore();
    }
    const QRectF plot(target.left(), target.top() + titleHeight, w, h - titleHeight);
    ChartPicture picture(chart, title);
    picture.render(painter, plot, QSize(qRound(w * toScreen), qRound(plot.height() * toScreen)));
}

} // namespace vexa
