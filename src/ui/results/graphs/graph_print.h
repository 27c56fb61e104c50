// The printed page of a graph, shared by Print Graph and the PDF report.
#pragma once

class QPainter;
class QPaintDevice;

namespace vexa {

class GraphControl;

// Draws the chart (with whatever graph title it holds) in a landscape box across the
// printable width, a quarter of the free height from the top, its texts larger than
// on the screen so that they read well on paper. The chart keeps its screen size.
void drawGraphPage(QPainter& painter, const QPaintDevice& device, GraphControl& chart);

} // namespace vexa
