// The chart drawing: ChartData with QtCharts in a plain engineering style.
#include "ui/pages/chart_painter.h"

#include "model/number_rules.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace vexa {

namespace {

const QColor barColour(70, 114, 176); // colour code 9: light blue
const QColor lineColour(24, 64, 128);
const QColor gridColour(215, 215, 215);

QFont axisTitleFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    f.setBold(true);
    return f;
}

QFont axisLabelFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8);
    return f;
}

// A tick step of 1, 2 or 5 times a power of ten giving at most about 8 intervals.
double niceStep(double range, bool whole)
{
    if (range <= 0)
        return 1;
    const double raw = range / 8;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        step = m * power;
        if (step >= raw)
            break;
    }
    return whole ? std::max(1.0, std::round(step)) : step;
}

// fixedTop: the axis ends at top; otherwise a step above it, for room above the highest
// bar or point.
void styleValueAxis(QValueAxis* axis, double top, bool whole, bool fixedTop = false)
{
    const double step = niceStep(top, whole);
    const double max =
        fixedTop ? top : std::max(step, (std::floor(top / step) + 1) * step);
    axis->setRange(0, max);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(whole || step >= 1 ? QStringLiteral("%.0f") : QStringLiteral("%.2g"));
    axis->setLabelsFont(axisLabelFont());
    axis->setTitleFont(axisTitleFont());
    axis->setGridLineColor(gridColour);
    axis->setMinorTickCount(0);
}

QStringList drawBars(QChart& c, const ChartDrawing& d, QValueAxis* yAxis, double top)
{
    QStringList shown;
    const int interval = d.labelInterval < 1 ? 1 : d.labelInterval;
    auto* set = new QBarSet(QString());
    set->setColor(barColour);
    set->setBorderColor(barColour.darker(130));
    // The points stand at 0..N-1; a label goes under every point the interval picks.
    auto* xAxis = new QCategoryAxis;
    xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int n = static_cast<int>(d.data.points.size());
    for (int i = 0; i < n; ++i) {
        const ChartPoint& p = d.data.points[static_cast<size_t>(i)];
        set->append(p.value);
        const QString label = i % interval == 0 ? QString::fromLatin1(p.label.c_str()) : QString();
        shown.append(label);
        if (!label.trimmed().isEmpty() && !xAxis->categoriesLabels().contains(label))
            xAxis->append(label, i);
    }
    xAxis->setRange(-0.5, n - 0.5);
    xAxis->setStartValue(-0.5);
    auto* series = new QBarSeries;
    series->setBarWidth(0.85);
    series->append(set);
    c.addSeries(series);
    xAxis->setTitleText(d.bottomTitle);
    xAxis->setLabelsFont(axisLabelFont());
    xAxis->setTitleFont(axisTitleFont());
    xAxis->setGridLineVisible(false);
    c.addAxis(xAxis, Qt::AlignBottom);
    series->attachAxis(xAxis);
    styleValueAxis(yAxis, top, true);
    c.addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(yAxis);
    return shown;
}

// Along the slope: each point stands at the distance its label gives.
QStringList drawLine(QChart& c, const ChartDrawing& d, QValueAxis* yAxis, double top)
{
    QStringList shown;
    auto* series = new QLineSeries;
    QPen pen(lineColour);
    pen.setWidthF(1.6);
    series->setPen(pen);
    double right = 0;
    for (const ChartPoint& p : d.data.points) {
        const double x = numericValue(p.label);
        right = std::max(right, x);
        series->append(x, p.value);
        shown.append(QString::fromLatin1(p.label.c_str()));
    }
    c.addSeries(series);
    std::vector<QLineSeries*> curves;
    for (const ChartCurve& curve : d.curves) {
        auto* more = new QLineSeries;
        QPen curvePen(curve.colour, 1.6, curve.pen);
        more->setPen(curvePen);
        more->setPointsVisible(curve.marked);
        for (const auto& [x, value] : curve.points) {
            right = std::max(right, x);
            more->append(x, value);
        }
        c.addSeries(more);
        curves.push_back(more);
    }
    auto* xAxis = new QValueAxis;
    xAxis->setTitleText(d.bottomTitle);
    styleValueAxis(xAxis, right, false);
    xAxis->setRange(0, right > 0 ? right : 1);
    c.addAxis(xAxis, Qt::AlignBottom);
    series->attachAxis(xAxis);
    if (d.valueTop > 0)
        styleValueAxis(yAxis, d.valueTop, false, true);
    else
        styleValueAxis(yAxis, top, false);
    c.addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(yAxis);
    for (QLineSeries* more : curves) {
        more->attachAxis(xAxis);
        more->attachAxis(yAxis);
    }
    for (const ChartMark& m : d.marks) {
        auto* mark = new QLineSeries;
        QPen markPen(m.colour, 1.1, Qt::DashLine);
        mark->setPen(markPen);
        mark->append(0, m.value);
        mark->append(m.x, m.value);
        mark->append(m.x, 0);
        c.addSeries(mark);
        mark->attachAxis(xAxis);
        mark->attachAxis(yAxis);
    }
    return shown;
}

} // namespace

int shownLabelInterval(int n)
{
    if (n <= 4)
        return 1;
    if (n <= 15)
        return 2;
    return (n + 9) / 10;
}

void styleChart(QChart& c)
{
    c.legend()->hide();
    c.setBackgroundRoundness(0);
    c.setMargins(QMargins(4, 4, 8, 4));
    c.layout()->setContentsMargins(0, 0, 0, 0);
    c.setTitleFont(axisTitleFont());
}

QStringList drawChart(QChart& c, const ChartDrawing& d)
{
    c.removeAllSeries();
    for (QAbstractAxis* axis : c.axes()) {
        c.removeAxis(axis);
        delete axis;
    }
    // A printed chart's title is drawn above it by its page (graph_page_drawing.h).
    c.setTitle(QString());

    double top = 0;
    for (const ChartPoint& p : d.data.points)
        top = std::max(top, static_cast<double>(p.value));
    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(d.leftTitle);
    return d.style == ChartStyle::Bars ? drawBars(c, d, yAxis, top) : drawLine(c, d, yAxis, top);
}

ChartPicture::ChartPicture(const ChartDrawing& drawing, const QString& title)
    : scene_(std::make_unique<QGraphicsScene>()), chart_(new QChart)
{
    scene_->addItem(chart_);
    styleChart(*chart_);
    // Drawn as its graph page draws it: once when filled and again when the page's
    // activation sets the label interval, the printed title put on and taken off.
    // QtCharts keeps an empty item of each drawing, and a document holds them, so this
    // order keeps the printed pages and the report the same to the byte.
    const int n = static_cast<int>(drawing.data.points.size());
    const bool bars = drawing.style == ChartStyle::Bars;
    ChartDrawing filled = drawing;
    filled.labelInterval = bars && n >= 16 ? shownLabelInterval(n) : 1;
    drawChart(*chart_, filled);
    if (bars && n <= 15)
        drawChart(*chart_, drawing);
    chart_->setTitle(title);
    chart_->setTitle(QString());
}

ChartPicture::~ChartPicture() = default;

void ChartPicture::render(QPainter& painter, const QRectF& target, const QSize& layoutSize)
{
    const QRectF area(QPointF(0, 0), QSizeF(layoutSize));
    chart_->resize(area.size());
    scene_->setSceneRect(area);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene_->render(&painter, target, area);
    painter.restore();
}

} // namespace vexa
