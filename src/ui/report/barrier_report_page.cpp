// The barrier page on paper, in the margins of the text pages.
#include "ui/report/barrier_report_page.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace vexa {

namespace {

QFont pointFont(const QPaintDevice& device, int points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(bold);
    font.setPixelSize(qRound(points * device.logicalDpiY() / 72.0));
    return font;
}

// The chart is laid out smaller than printed, so that its texts read well on paper.
constexpr double kTextGrowth = 1.3;

} // namespace

void drawBarrierPage(QPainter& painter, const QPaintDevice& device, const BarrierPageTexts& page)
{
    const double pageW = device.width();
    const double pageH = device.height();
    const double margin = pageW / 17;
    const double w = pageW - 2 * margin;
    double y = pageH / 20;

    painter.save();
    painter.setPen(Qt::black);
    QFont title = pointFont(device, 12, true);
    int points = 12;
    while (points > 6 && QFontMetricsF(title, &device).horizontalAdvance(page.title) > w)
        title = pointFont(device, --points, true);
    painter.setFont(title);
    const QFontMetricsF titleMetrics(title, &device);
    painter.drawText(QPointF(margin, y + titleMetrics.ascent()), page.title);
    y += 2 * titleMetrics.height();

    const QFont body = pointFont(device, 9, false);
    painter.setFont(body);
    const QFontMetricsF bodyMetrics(body, &device);
    for (const QString& line : page.lines) {
        painter.drawText(QRectF(margin, y, w, bodyMetrics.height() * 3),
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, line, nullptr);
        y += bodyMetrics.boundingRect(QRectF(0, 0, w, pageH), Qt::TextWordWrap, line).height() +
             bodyMetrics.height() / 3;
    }
    painter.restore();

    y += bodyMetrics.height();
    const double chartH = (pageH - y - pageH / 20) / 2;
    const double toScreen = 96.0 / device.logicalDpiY() / kTextGrowth;
    for (const ChartDrawing* chart : {&page.energy, &page.height}) {
        if (chart->data.points.empty())
            continue;
        const QRectF target(margin, y, w, chartH * 0.95);
        ChartPicture picture(*chart);
        picture.render(painter, target,
                       QSize(qRound(w * toScreen), qRound(target.height() * toScreen)));
        y += chartH;
    }
}

} // namespace vexa
