// The part of the profile that the slope view draws and the extents it is scaled to.
#pragma once

#include "model/slope_project.h"

#include <QString>

#include <vector>

namespace vexa {

struct ViewWindow
{
    int firstCell = 0; // first drawn cell
    int lastCell = 0;  // last drawn cell
    double maxX = 0;
    double maxY = 0;
    double minX = 0;
    double minY = 0;
    double largerExtent = 0; // the larger of maxX and maxY
    double slopeMaxX = 0;
    double slopeMaxY = 0;

    int cellCount() const { return lastCell - firstCell + 1; }
    // The length between two ticks: 20, or for a window so large that ticks of 20
    // would run together, 20 times the power of ten that leaves at most 100 of them.
    double division() const;
};

// "Scale:  Each division = 20 feet" (two blanks on screen, one on paper).
QString scaleText(double division, bool metric, bool printed);

// cells is indexed 1..n (room 0..n+1); s and e are clamped to 1..n.
ViewWindow computeViewWindow(const std::vector<SlopeCell>& cells, int s, int e);

// User coordinates of a plot area with Y growing upward.
struct PlotScale
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool usable() const { return right != left && bottom != top; }
};

PlotScale screenPlotScale(const ViewWindow& w);
PlotScale printedPlotScale(const ViewWindow& w);

} // namespace vexa
