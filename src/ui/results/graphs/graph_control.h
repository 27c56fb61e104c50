// The graph control of the graph pages: one ChartData drawn as a bar chart
// (distributions) or a line chart (along-slope series) with QtCharts; it copies
// itself as a picture and prints itself on a painter.
#pragma once

#include "model/run_results.h"

#include <QChartView>
#include <QImage>

namespace vexa {

class GraphControl : public QChartView
{
    Q_OBJECT
  public:
    enum class Style { Bars, Line };
    GraphControl(const char* name, Style style, QWidget* parent = nullptr);

    // The chart's points and titles; nothing is drawn until draw().
    void fill(const ChartData& data);
    // Draw setting code 2: the chart is built from what fill() gave.
    void draw();
    const ChartData& data() const { return data_; }
    bool isDrawn() const { return drawn_; }

    void setBottomTitle(const QString& title);
    void setLeftTitle(const QString& title);
    QString bottomTitle() const { return bottomTitle_; }
    QString leftTitle() const { return leftTitle_; }
    // Shown only while printing.
    void setGraphTitle(const QString& title);
    QString graphTitle() const { return graphTitle_; }

    // 1: a label under every point; 2: under every second point.
    void setLabelInterval(int interval);
    int labelInterval() const { return labelInterval_; }
    // The category texts under the points as drawn ("" where the interval skips one).
    QStringList shownLabels() const;

    // Draw setting code 4: the chart as it is on the screen.
    QImage picture() const;
    // Draw setting code 5: the chart at its current size scaled into target.
    void render(QPainter& painter, const QRectF& target);
    // Lays the drawing out at the control's size again (after render() at another size).
    void layOut();

  private:
    void rebuild();

    Style style_;
    ChartData data_;
    QString bottomTitle_;
    QString leftTitle_;
    QString graphTitle_;
    int labelInterval_ = 1;
    bool drawn_ = false;
    QStringList shownLabels_;
};

} // namespace vexa
