// The graph control: ChartData drawn with QtCharts in a plain engineering style.
#include "ui/results/graphs/graph_control.h"

#include "model/number_rules.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QScatterSeries>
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

void styleValueAxis(QValueAxis* axis, double top, bool whole)
{
    const double step = niceStep(top, whole);
    // Room above the highest bar or point.
    const double max = std::max(step, (std::floor(top / step) + 1) * step);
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

} // namespace

// The view gets its chart at construction: a default chart replaced later by setChart()
// is released by the view, not deleted.
GraphControl::GraphControl(const char* name, Style style, QWidget* parent)
    : QChartView(new QChart, parent), style_(style)
{
    setObjectName(QString::fromLatin1(name));
    setRenderHint(QPainter::Antialiasing);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    QChart* c = chart();
    c->legend()->hide();
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 4, 8, 4));
    c->layout()->setContentsMargins(0, 0, 0, 0);
    c->setTitleFont(axisTitleFont());
}

void GraphControl::fill(const ChartData& data)
{
    data_ = data;
    drawn_ = false;
    const int n = static_cast<int>(data_.points.size());
    // The standing interval of a long distribution: about ten labels.
    if (style_ == Style::Bars && n >= 16)
        labelInterval_ = (n + 9) / 10;
}

void GraphControl::draw()
{
    drawn_ = true;
    rebuild();
}

void GraphControl::setBottomTitle(const QString& title)
{
    bottomTitle_ = title;
    if (drawn_)
        rebuild();
}

void GraphControl::setLeftTitle(const QString& title)
{
    leftTitle_ = title;
    if (drawn_)
        rebuild();
}

void GraphControl::setGraphTitle(const QString& title)
{
    graphTitle_ = title;
    chart()->setTitle(title);
}

void GraphControl::setLabelInterval(int interval)
{
    labelInterval_ = interval < 1 ? 1 : interval;
    if (drawn_)
        rebuild();
}

QStringList GraphControl::shownLabels() const
{
    return shownLabels_;
}

void GraphControl::rebuild()
{
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    shownLabels_.clear();
    c->setTitle(graphTitle_);

    double top = 0;
    for (const ChartPoint& p : data_.points)
        top = std::max(top, static_cast<double>(p.value));
    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(leftTitle_);

    if (style_ == Style::Bars) {
        auto* set = new QBarSet(QString());
        set->setColor(barColour);
        set->setBorderColor(barColour.darker(130));
        // The points stand at 0..N-1; a label goes under every point the interval picks.
        auto* xAxis = new QCategoryAxis;
        xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        const int n = static_cast<int>(data_.points.size());
        for (int i = 0; i < n; ++i) {
            const ChartPoint& p = data_.points[static_cast<size_t>(i)];
            set->append(p.value);
            const QString label =
                i % labelInterval_ == 0 ? QString::fromLatin1(p.label.c_str()) : QString();
            shownLabels_.append(label);
            if (!label.trimmed().isEmpty() && !xAxis->categoriesLabels().contains(label))
                xAxis->append(label, i);
        }
        xAxis->setRange(-0.5, n - 0.5);
        xAxis->setStartValue(-0.5);
        auto* series = new QBarSeries;
        series->setBarWidth(0.85);
        series->append(set);
        c->addSeries(series);
        xAxis->setTitleText(bottomTitle_);
        xAxis->setLabelsFont(axisLabelFont());
        xAxis->setTitleFont(axisTitleFont());
        xAxis->setGridLineVisible(false);
        c->addAxis(xAxis, Qt::AlignBottom);
        series->attachAxis(xAxis);
        styleValueAxis(yAxis, top, true);
        c->addAxis(yAxis, Qt::AlignLeft);
        series->attachAxis(yAxis);
        return;
    }

    // Along the slope: each point stands at the distance its label gives.
    auto* series = new QLineSeries;
    QPen pen(lineColour);
    pen.setWidthF(1.6);
    series->setPen(pen);
    double right = 0;
    for (size_t i = 0; i < data_.points.size(); ++i) {
        const ChartPoint& p = data_.points[i];
        const double x = NumericValue(p.label);
        right = std::max(right, x);
        series->append(x, p.value);
        shownLabels_.append(QString::fromLatin1(p.label.c_str()));
    }
    c->addSeries(series);
    auto* xAxis = new QValueAxis;
    xAxis->setTitleText(bottomTitle_);
    styleValueAxis(xAxis, right, false);
    xAxis->setRange(0, right > 0 ? right : 1);
    c->addAxis(xAxis, Qt::AlignBottom);
    series->attachAxis(xAxis);
    styleValueAxis(yAxis, top, false);
    c->addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(yAxis);
}

QImage GraphControl::picture() const
{
    return const_cast<GraphControl*>(this)->grab().toImage();
}

void GraphControl::render(QPainter& painter, const QRectF& target)
{
    // The chart is laid out at the control's size and scaled as a drawing, so the
    // printed page keeps the screen's proportions of text to plot.
    layOut();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene()->render(&painter, target, QRectF(QPointF(0, 0), QSizeF(size())));
    painter.restore();
}

void GraphControl::layOut()
{
    // A resize of the hidden control reaches the view late or not at all, so the
    // drawing is sized here rather than left to the view's resize event.
    const QRectF area(QPointF(0, 0), QSizeF(size()));
    chart()->resize(area.size());
    scene()->setSceneRect(area);
    setSceneRect(area);
}

} // namespace vexa
