// The one drawing of a chart: ChartData as a bar chart (distributions) or a line chart
// (along-slope series) in a plain engineering style, with QtCharts. The graph pages'
// control shows it; Print Graph and the PDF report draw it through a ChartPicture,
// which needs no window (a QApplication, since QtCharts draws through the
// graphics view).
#pragma once

#include "model/run_results.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class QChart;
class QGraphicsScene;
class QPainter;
class QRectF;

namespace vexa {

enum class ChartStyle { Bars, Line };

// A value read off a line chart: a dashed line from the left axis across to the curve at
// (x, value) and down to the bottom axis.
struct ChartMark
{
    double x = 0;
    double value = 0;
    QColor colour;
};

// A further curve of a line chart, over the first (ChartDrawing::data): its own points,
// colour and pen, with a mark at each point when they were seen one by one.
struct ChartCurve
{
    std::vector<std::pair<double, double>> points; // (x, value)
    QColor colour;
    Qt::PenStyle pen = Qt::SolidLine;
    bool marked = false;
};

// Everything a chart shows.
struct ChartDrawing
{
    ChartStyle style = ChartStyle::Bars;
    ChartData data;
    QString bottomTitle;
    QString leftTitle;
    // 1: a label under every point; 2: under every second point (bars only).
    int labelInterval = 1;
    // Line charts: the top of the value axis (0: the next step above the highest value)
    // and the values marked on the curve.
    double valueTop = 0;
    std::vector<ChartMark> marks;
    std::vector<ChartCurve> curves; // line charts only
};

// The label interval of a distribution of n points as its page shows it once
// activated: 1 up to 4 points, 2 up to 15, about ten labels past that.
int shownLabelInterval(int n);

// The look every chart shares, given once to a new chart.
void styleChart(QChart& chart);
// Replaces the chart's series and axes by the drawing's; the category texts under the
// points as drawn ("" where the interval skips one).
QStringList drawChart(QChart& chart, const ChartDrawing& drawing);

// A chart drawn off the screen: laid out at a size and rendered, scaled, into a target.
// title: the printed title, which the printed page draws above the chart.
class ChartPicture
{
  public:
    explicit ChartPicture(const ChartDrawing& drawing, const QString& title = QString());
    ~ChartPicture();
    ChartPicture(const ChartPicture&) = delete;
    ChartPicture& operator=(const ChartPicture&) = delete;

    // Lays the chart out at layoutSize and scales that drawing into target, so that the
    // texts keep their proportions to the plot whatever the target's size.
    void render(QPainter& painter, const QRectF& target, const QSize& layoutSize);

  private:
    std::unique_ptr<QGraphicsScene> scene_;
    QChart* chart_; // owned by the scene
};

} // namespace vexa
