// The eight graph pages: six distributions (bounce height and velocity of each
// analysis point) and the two along-slope graphs, each one chart and four buttons.
#pragma once

#include "ui/results/graphs/graph_id.h"
#include "ui/results/result_window.h"

class QLineEdit;
class QPushButton;

namespace vexa {

class GraphControl;
struct ChartData;

// What distinguishes one graph page from another.
struct GraphPageDesign
{
    GraphId id;
    const char* name;                                 // the objectName: frmAPBounce ...
    const char* caption;                              // before filling
    const char* chartName;                            // grpAPBounce ...
    int chartLeft, chartTop, chartWidth, chartHeight; // twips
    int printLeft, printWidth, copyLeft, copyWidth, backLeft, backWidth, nextLeft, nextWidth;
    bool minMax;
    const char* progressText;  // PrintProgressWindow while printing
    const char* printedPrefix; // the printed graph title before currentPath
    int point;   // 1..3 for a distribution (its title box names it), 0 along the slope
    bool bounce; // bounce height (true) or velocity (false)
};

const GraphPageDesign& graphDesign(GraphId id);

class GraphPage : public ResultWindow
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

    GraphControl* chart;
    QLineEdit* txtStats = nullptr;
    QPushButton* cmdPrint;
    QPushButton* cmdCopy;
    QPushButton* cmdBack;
    QPushButton* cmdNextGraph;

  private:
    const GraphPageDesign& design_;
};

// The label interval that a page's activation gives a distribution of n points;
// 0 when the chart keeps its standing interval (16 points or more).
int activationLabelInterval(int n);

} // namespace vexa
