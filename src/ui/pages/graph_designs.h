// The graph pages by design, without their widgets: what each page is, shows and
// prints, for the graph pages, Print Graph and the PDF report alike.
#pragma once

#include "model/run_results.h"
#include "ui/pages/chart_painter.h"
#include "ui/pages/graph_id.h"

#include <QString>

namespace vexa {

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

// The chart of the results a graph page shows.
const ChartData& graphData(const RunResults& results, GraphId id);
// What the page's chart draws once the page is activated: its style, titles and label
// interval with the data given.
ChartDrawing graphChart(GraphId id, const ChartData& data);
// The graph's title on paper: the page's printed prefix and the path.
QString printedGraphTitle(GraphId id, const QString& path);

} // namespace vexa
