// The graph control of the graph pages: one ChartData shown through the chart painter
// (ui/pages/chart_painter.h); it copies itself as a picture.
#pragma once

#include "model/run_results.h"
#include "ui/pages/chart_painter.h"

#include <QChartView>
#include <QImage>

namespace vexa {

class GraphControl : public QChartView
{
    Q_OBJECT
  public:
    GraphControl(const char* name, ChartStyle style, QWidget* parent = nullptr);

    // The chart's points and titles; nothing is drawn until draw().
    void fill(const ChartData& data);
    // Draw setting code 2: the chart is built from what fill() gave.
    void draw();
    const ChartData& data() const { return drawing_.data; }

    void setBottomTitle(const QString& title);
    void setLeftTitle(const QString& title);
    QString bottomTitle() const { return drawing_.bottomTitle; }
    QString leftTitle() const { return drawing_.leftTitle; }

    // 1: a label under every point; 2: under every second point.
    void setLabelInterval(int interval);
    int labelInterval() const { return drawing_.labelInterval; }
    // The category texts under the points as drawn ("" where the interval skips one).
    QStringList shownLabels() const;

    // Draw setting code 4: the chart as it is on the screen.
    QImage picture() const;

  private:
    void rebuild();

    ChartDrawing drawing_;
    bool drawn_ = false;
    QStringList shownLabels_;
};

} // namespace vexa
