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
    const char* name;                                 // frmAPBounce ...
    const char* caption;                              // before filling
    const char* chartName;                            // grpAPBounce ...
    int chartLeft, chartTop, chartWidth, chartHeight; // twips
    int printLeft, printWidth, copyLeft, copyWidth, backLeft, backWidth, nextLeft, nextWidth;
    bool minMax;
    const char* progressText;  // frmPrinter while printing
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

class frmAPBounce : public GraphPage
{
    Q_OBJECT
  public:
    frmAPBounce() : GraphPage(GraphId::Bounce1) {}
};
class frmAPBounce2 : public GraphPage
{
    Q_OBJECT
  public:
    frmAPBounce2() : GraphPage(GraphId::Bounce2) {}
};
class frmAPBounce3 : public GraphPage
{
    Q_OBJECT
  public:
    frmAPBounce3() : GraphPage(GraphId::Bounce3) {}
};
class frmAPVelocity : public GraphPage
{
    Q_OBJECT
  public:
    frmAPVelocity() : GraphPage(GraphId::Velocity1) {}
};
class frmAPVelocity2 : public GraphPage
{
    Q_OBJECT
  public:
    frmAPVelocity2() : GraphPage(GraphId::Velocity2) {}
};
class frmAPVelocity3 : public GraphPage
{
    Q_OBJECT
  public:
    frmAPVelocity3() : GraphPage(GraphId::Velocity3) {}
};
class frmBounceHeight : public GraphPage
{
    Q_OBJECT
  public:
    frmBounceHeight() : GraphPage(GraphId::BounceHeight) {}
};
class frmVelocityGraph : public GraphPage
{
    Q_OBJECT
  public:
    frmVelocityGraph() : GraphPage(GraphId::Velocity) {}
};

// A new page of the given kind.
GraphPage* makeGraphPage(GraphId id);

// The label interval that a page's activation gives a distribution of n points;
// 0 when the chart keeps its standing interval (16 points or more).
int activationLabelInterval(int n);

} // namespace vexa
