// Painting the report's slope page; every label is placed only where it overlaps no
// other label and no axis value.
#include "ui/report/report_slope_page.h"

#include "model/display_forms.h"
#include "ui/report/report_layout.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vexa {

namespace {

double tickStep(double span)
{
    const double raw = span / 8;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0}) {
        if (f * power >= raw)
            return f * power;
    }
    return 10 * power;
}

// The paths: each grid cell crossed at least once, its opacity growing with the log of
// its count, so that single paths stay faint and the main tracks show dark.
QImage densityImage(const PathDensity& d)
{
    QImage image(d.columns(), d.rows(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double top = std::log1p(static_cast<double>(std::max<std::uint32_t>(d.maximum(), 1)));
    for (int r = 0; r < d.rows(); ++r) {
        for (int c = 0; c < d.columns(); ++c) {
            const std::uint32_t n = d.count(c, r);
            if (n == 0)
                continue;
            const double share = std::log1p(static_cast<double>(n)) / top;
            const int alpha = static_cast<int>(30 + 200 * share);
            image.setPixelColor(c, r, QColor(20, 60, 150, alpha));
        }
    }
    return image;
}

class LabelPlacer
{
  public:
    bool free(const QRectF& r) const
    {
        return std::none_of(taken_.begin(), taken_.end(),
                            [&](const QRectF& t) { return t.intersects(r); });
    }
    void take(const QRectF& r) { taken_.push_back(r); }

  private:
    std::vector<QRectF> taken_;
};

} // namespace

void drawReportSlopePage(QPainter& painter, const SlopeProject& project, const PathDensity& density,
                         const RunResults& results)
{
    ReportPageWriter w(painter);
    const QString length = QString::fromLatin1(unitTexts(results.units).length);
    w.heading(QStringLiteral("Slope Profile and Rock Paths"));
    w.paragraph(QStringLiteral("%1; %2 rocks released. The paths are drawn thin and "
                               "translucent: the darker a track, the more rocks took it.")
                    .arg(QString::fromLatin1(results.rockDescription.c_str()))
                    .arg(results.numberOfRocks));

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qRound(8.5 * w.point()));
    painter.setFont(font);
    const QFontMetricsF m(font, painter.device());
    // Frame: the analysis point labels above, tick values and titles at the left and below.
    const QRectF frame(w.left() + 4 * m.height(), w.y() + 2 * m.height(),
                       w.width() - 4 * m.height(), w.roomLeft() - 5 * m.height());
    const QRectF& b = density.bounds();
    const double scale = std::min(frame.width() / b.width(), frame.height() / b.height());
    const QRectF plot(frame.left(), frame.top(), b.width() * scale, b.height() * scale);
    const auto px = [&](double x) { return plot.left() + (x - b.left()) * scale; };
    const auto py = [&](double y) { return plot.bottom() - (y - b.top()) * scale; };

    LabelPlacer labels;
    const QPen axis(Qt::black, std::max(1.0, 0.6 * w.point()));
    painter.setPen(axis);
    // Axis values first: they always show, the other labels make room for them.
    const double step = tickStep(std::max(b.width(), b.height()));
    for (double x = std::ceil(b.left() / step) * step; x <= b.right() + 1e-9; x += step) {
        const QString t = QString::fromStdString(numberText(x));
        const QRectF r(px(x) - m.horizontalAdvance(t) / 2, plot.bottom() + 0.3 * m.height(),
                       m.horizontalAdvance(t), m.height());
        painter.drawLine(QPointF(px(x), plot.bottom()),
                         QPointF(px(x), plot.bottom() + 0.25 * m.height()));
        if (labels.free(r)) {
            painter.drawText(r, Qt::AlignCenter, t);
            labels.take(r);
        }
    }
    for (double y = std::ceil(b.top() / step) * step; y <= b.bottom() + 1e-9; y += step) {
        const QString t = QString::fromStdString(numberText(y));
        const QRectF r(plot.left() - m.horizontalAdvance(t) - 0.5 * m.height(),
                       py(y) - m.height() / 2, m.horizontalAdvance(t), m.height());
        painter.drawLine(QPointF(plot.left() - 0.25 * m.height(), py(y)),
                         QPointF(plot.left(), py(y)));
        if (labels.free(r)) {
            painter.drawText(r, Qt::AlignRight | Qt::AlignVCenter, t);
            labels.take(r);
        }
    }
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    const QString xTitle = QStringLiteral("X (%1)").arg(length);
    painter.drawText(QPointF(plot.center().x() - m.horizontalAdvance(xTitle) / 2,
                             plot.bottom() + 2.6 * m.height()),
                     xTitle);
    painter.save();
    painter.translate(frame.left() - 3.2 * m.height(), plot.center().y());
    painter.rotate(-90);
    const QString yTitle = QStringLiteral("Y (%1)").arg(length);
    painter.drawText(QPointF(-m.horizontalAdvance(yTitle) / 2, 0), yTitle);
    painter.restore();

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(plot, densityImage(density));

    // The ground line over the paths, each cell numbered below its middle where there is room.
    painter.setPen(QPen(Qt::black, std::max(1.0, 0.9 * w.point())));
    for (int i = 1; i <= project.cellCount(); ++i) {
        const SlopeCell& c = project.cells[static_cast<size_t>(i)];
        painter.drawLine(QPointF(px(c.beginX), py(c.beginY)), QPointF(px(c.endX), py(c.endY)));
    }
    painter.setPen(QColor(90, 90, 90));
    for (int i = 1; i <= project.cellCount(); ++i) {
        const SlopeCell& c = project.cells[static_cast<size_t>(i)];
        const QString t = QString::number(i);
        // Below and downslope of the middle, clear of the line; else above it.
        const double cx = px((c.beginX + c.endX) / 2) + 0.6 * m.height();
        const double cy = py((c.beginY + c.endY) / 2);
        const double wide = m.horizontalAdvance(t) + 2;
        for (const QRectF& r : {QRectF(cx - wide / 2, cy + 0.5 * m.height(), wide, m.height()),
                                QRectF(cx - wide / 2, cy - 1.6 * m.height(), wide, m.height())}) {
            if (r.bottom() < plot.bottom() && r.top() > plot.top() && labels.free(r)) {
                painter.drawText(r, Qt::AlignCenter, t);
                labels.take(r);
                break;
            }
        }
    }
    // Analysis points: a dashed line up from the ground, the label above the plot.
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (!results.analysisPointDefined[static_cast<size_t>(k)])
            continue;
        const double x = results.analysisPointX[static_cast<size_t>(k)];
        painter.setPen(QPen(QColor(190, 30, 30), std::max(1.0, 0.7 * w.point()), Qt::DashLine));
        painter.drawLine(QPointF(px(x), py(results.tally[static_cast<size_t>(k)].groundY)),
                         QPointF(px(x), plot.top()));
        const QString t = QStringLiteral("AP%1").arg(k);
        QRectF r(px(x) - m.horizontalAdvance(t) / 2, plot.top() - 1.3 * m.height(),
                 m.horizontalAdvance(t), m.height());
        while (!labels.free(r))
            r.translate(0, -m.height());
        painter.setPen(QColor(190, 30, 30));
        painter.drawText(r, Qt::AlignCenter, t);
        labels.take(r);
    }
}

} // namespace vexa
