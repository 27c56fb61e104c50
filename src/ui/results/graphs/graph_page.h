// The eight graph pages: six distributions (bounce height and velocity of each
// analysis point) and the two along-slope graphs, each one chart and four buttons.
#pragma once

#include "ui/pages/graph_designs.h"
#include "ui/results/result_page.h"

class QImage;
class QLineEdit;
class QPushButton;

namespace vexa {

class GraphControl;
struct ChartData;

class GraphPage : public ResultPage
{
    Q_OBJECT
  public:
    explicit GraphPage(GraphId id);

    const GraphPageDesign& design() const { return design_; }
    GraphId id() const { return design_.id; }
    bool isDistribution() const { return design_.point != 0; }
    // Shows a ChartData: caption, titles and points, drawn (code 2).
    void showChart(const ChartData& data);
    // Activation: the label interval from the number of points, the chart visible.
    void activate();
    // What the chart shows and its picture as drawn on screen (the Copy button's).
    const ChartData& chartData() const;
    QImage chartPicture() const;

  private:
    const GraphPageDesign& design_;
    GraphControl* chart;
    QLineEdit* txtStats = nullptr;
    QPushButton* cmdPrint;
    QPushButton* cmdCopy;
    QPushButton* cmdBack;
    QPushButton* cmdNextGraph;
};

// The label interval that a page's activation gives a distribution of n points;
// 0 when the chart keeps its standing interval (16 points or more).
int activationLabelInterval(int n);

} // namespace vexa
