// The printed page of a graph, shared by Print Graph and the PDF report.
#pragma once

#include "ui/pages/chart_painter.h"

class QPainter;
class QPaintDevice;

namespace vexa {

// Draws the chart in a landscape box across the printable width, a quarter of the free
// height from the top, with title (when not empty) whole above it, as large as fits.
// The chart is laid out at the printed size, a little smaller (in screen pixels),
// so that its texts read well on paper.
void drawGraphPage(QPainter& painter, const QPaintDevice& device, const ChartDrawing& chart,
                   const QString& title);

} // namespace vexa
