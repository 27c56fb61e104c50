// Painting the retention curve with its marks; tick labels kept apart from each other and
// from the marks' labels by placing the marks' labels above the plot.
#include "ui/report/retention_chart.h"

#include "model/display_forms.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vexa {

namespace {

// A round tick step giving about six ticks over span.
double tickStep(double span)
{
    if (!(span > 0))
        return 1;
    const double raw = span / 6;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0, 10.0}) {
        if (f * power >= raw)
            return f * power;
    }
    return 10 * power;
}

QString fixed(double x, int decimals)
{
    return QString::number(x, 'f', decimals);
}

} // namespace

void drawRetentionChart(QPainter& painter, const QRectF& frame,
                        const analysis::RetentionCurve& curve,
                        const analysis::RetentionOptions& options, const QString& lengthUnit,
                        double point)
{
    if (curve.points.empty())
        return;
    painter.save();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qRound(8.5 * point));
    painter.setFont(font);
    const QFontMetricsF m(font, painter.device());
    // Room for the tick labels and axis titles at the left and below, the marks above.
    const QRectF plot(frame.left() + 4.5 * m.height(), frame.top() + 3.2 * m.height(),
                      frame.width() - 5.5 * m.height(), frame.height() - 6.5 * m.height());
    const double xEnd = curve.points.back().x;
    const auto px = [&](double x) {
        return plot.left() + plot.width() * (xEnd > 0 ? x / xEnd : 0);
    };
    const auto py = [&](double share) { return plot.bottom() - plot.height() * share; };

    const QPen axis(Qt::black, std::max(1.0, 0.7 * point));
    const QPen grid(QColor(200, 200, 200), std::max(1.0, 0.4 * point));
    // Grid and ticks: share every 10 %, X at a round step.
    for (int percent = 0; percent <= 100; percent += 10) {
        const double y = py(percent / 100.0);
        painter.setPen(grid);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(axis);
        const QString label = QString::number(percent);
        painter.drawText(QPointF(plot.left() - m.horizontalAdvance(label) - 0.4 * m.height(),
                                 y + 0.35 * m.ascent()),
                         label);
    }
    const double step = tickStep(xEnd);
    double lastLabelRight = -1e300;
    for (double x = 0; x <= xEnd + 1e-9; x += step) {
        const double at = px(x);
        painter.setPen(grid);
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        painter.setPen(axis);
        const QString label = QString::fromStdString(NumberText(x));
        const double w = m.horizontalAdvance(label);
        if (at - w / 2 > lastLabelRight + 0.5 * m.height()) {
            painter.drawText(QPointF(at - w / 2, plot.bottom() + 1.2 * m.height()), label);
            lastLabelRight = at + w / 2;
        }
    }
    painter.setPen(axis);
    painter.drawRect(plot);
    const QString xTitle = QStringLiteral("X (%1)").arg(lengthUnit);
    painter.drawText(QPointF(plot.center().x() - m.horizontalAdvance(xTitle) / 2,
                             plot.bottom() + 2.6 * m.height()),
                     xTitle);
    painter.save();
    painter.translate(frame.left() + 1.2 * m.height(), plot.center().y());
    painter.rotate(-90);
    const QString yTitle = QStringLiteral("Released rocks stopped by X (%)");
    painter.drawText(QPointF(-m.horizontalAdvance(yTitle) / 2, 0), yTitle);
    painter.restore();

    QPainterPath line;
    line.moveTo(px(curve.points.front().x), py(curve.points.front().shareStopped));
    for (const analysis::RetentionPoint& p : curve.points)
        line.lineTo(px(p.x), py(p.shareStopped));
    painter.setPen(QPen(QColor(0, 70, 160), std::max(1.0, 1.2 * point)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);

    // The marks: a dashed line down to the axis, the label in a row above the plot, one
    // row per mark so that close distances cannot overlap.
    const QColor markColors[] = {QColor(200, 120, 0), QColor(190, 30, 30), QColor(120, 0, 120)};
    int row = 0;
    for (int percent : analysis::kRetentionPercents) {
        const QColor color = markColors[row];
        const std::optional<double> x = analysis::retentionDistance(curve, percent / 100.0);
        QString label = QStringLiteral("%1 %: ").arg(percent);
        if (!x) {
            label += QStringLiteral("not reached on the slope");
        } else {
            label += QStringLiteral("X = %1 %2").arg(fixed(*x, 1), lengthUnit);
            if (options.referenceX)
                label += QStringLiteral(" (%1 %2 from X = %3)")
                             .arg(fixed(*x - *options.referenceX, 1), lengthUnit,
                                  QString::fromStdString(NumberText(*options.referenceX)));
            painter.setPen(QPen(color, std::max(1.0, 0.8 * point), Qt::DashLine));
            painter.drawLine(QPointF(px(*x), py(percent / 100.0)), QPointF(px(*x), plot.bottom()));
            painter.drawLine(QPointF(plot.left(), py(percent / 100.0)),
                             QPointF(px(*x), py(percent / 100.0)));
        }
        painter.setPen(color);
        painter.drawText(QPointF(plot.left(), frame.top() + (row + 0.9) * m.height()), label);
        ++row;
    }
    painter.restore();
}

} // namespace vexa
