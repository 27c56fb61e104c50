// The retention curve drawn by the charts' painter, with its marks; the marks' labels go
// in rows above the chart, one a row, so that close distances cannot overlap.
#include "ui/report/retention_chart.h"

#include "model/display_forms.h"
#include "ui/pages/chart_painter.h"

#include <QFontMetricsF>

#include <algorithm>
#include <iterator>

namespace vexa {

namespace {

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
    const QColor markColours[] = {QColor(200, 120, 0), QColor(190, 30, 30), QColor(120, 0, 120)};
    static_assert(std::size(markColours) == std::size(analysis::kRetentionPercents));

    ChartDrawing chart;
    chart.style = ChartStyle::Line;
    chart.bottomTitle = QStringLiteral("X (%1)").arg(lengthUnit);
    chart.leftTitle = QStringLiteral("Released rocks stopped by X (%)");
    chart.valueTop = 100;
    for (const analysis::RetentionPoint& p : curve.points)
        chart.data.points.push_back({numberText(p.x), static_cast<float>(100 * p.shareStopped), 0});

    painter.save();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qRound(8.5 * point));
    painter.setFont(font);
    const QFontMetricsF m(font, painter.device());
    int row = 0;
    for (int percent : analysis::kRetentionPercents) {
        const QColor colour = markColours[row];
        const std::optional<double> x = analysis::retentionDistance(curve, percent / 100.0);
        QString label = QStringLiteral("%1 %: ").arg(percent);
        if (!x) {
            label += QStringLiteral("not reached on the slope");
        } else {
            label += QStringLiteral("X = %1 %2").arg(fixed(*x, 1), lengthUnit);
            if (options.referenceX)
                label += QStringLiteral(" (%1 %2 from X = %3)")
                             .arg(fixed(*x - *options.referenceX, 1), lengthUnit,
                                  QString::fromStdString(numberText(*options.referenceX)));
            chart.marks.push_back({*x, static_cast<double>(percent), colour});
        }
        painter.setPen(colour);
        painter.drawText(QPointF(frame.left(), frame.top() + (row + 0.9) * m.height()), label);
        ++row;
    }
    painter.restore();

    // Laid out in screen pixels at the size it prints, so that its texts print at their
    // point sizes.
    const double top = (row + 0.6) * m.height();
    const QRectF plot(frame.left(), frame.top() + top, frame.width(), frame.height() - top);
    const double toScreen = 96.0 / (72 * point);
    ChartPicture picture(chart);
    picture.render(painter, plot,
                   QSize(qRound(plot.width() * toScreen), qRound(plot.height() * toScreen)));
}

} // namespace vexa
