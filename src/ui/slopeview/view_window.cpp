// Extents of the drawn window of cells and the coordinates of screen and paper.
#include "ui/slopeview/view_window.h"

#include "model/display_forms.h"

#include <algorithm>

namespace vexa {

ViewWindow computeViewWindow(const std::vector<SlopeCell>& cells, int s, int e)
{
    ViewWindow w;
    const int n = cells.size() < 2 ? 0 : static_cast<int>(cells.size()) - 2;
    if (n == 0)
        return w;
    w.firstCell = std::clamp(s, 1, n);
    w.lastCell = std::clamp(e, w.firstCell, n);
    w.minX = cells[w.firstCell].beginX;
    w.minY = cells[w.lastCell].endY;
    for (int i = w.firstCell; i <= w.lastCell; ++i) {
        const SlopeCell& c = cells[i];
        w.maxX = std::max({w.maxX, c.beginX, c.endX});
        w.maxY = std::max({w.maxY, static_cast<double>(c.beginY), c.endY});
        w.minX = std::min({w.minX, c.beginX, c.endX});
        w.minY = std::min({w.minY, static_cast<double>(c.beginY), c.endY});
    }
    w.largerExtent = std::max(w.maxX, w.maxY);
    for (int i = 1; i <= n; ++i) {
        const SlopeCell& c = cells[i];
        w.slopeMaxX = std::max({w.slopeMaxX, c.beginX, c.endX});
        w.slopeMaxY = std::max({w.slopeMaxY, static_cast<double>(c.beginY), c.endY});
    }
    return w;
}

double ViewWindow::division() const
{
    constexpr double kMostDivisions = 100;
    const double span = std::max(maxX - minX, maxY - minY);
    double step = 20;
    while (span / step > kMostDivisions)
        step *= 10;
    return step;
}

QString scaleText(double division, bool metric, bool printed)
{
    return QStringLiteral("Scale:%1Each division = %2 %3")
        .arg(printed ? QStringLiteral(" ") : QStringLiteral("  "),
             QString::fromStdString(numberText(division)),
             metric ? QStringLiteral("meters") : QStringLiteral("feet"));
}

PlotScale screenPlotScale(const ViewWindow& w)
{
    PlotScale p;
    p.left = w.minX - w.maxX / 8;
    p.bottom = w.minY - w.maxY / 8;
    if (w.maxX >= w.maxY)
        p.top = p.right = w.maxX + w.maxX / 8;
    else
        p.top = p.right = w.maxY + w.maxY / 8;
    return p;
}

PlotScale printedPlotScale(const ViewWindow& w)
{
    if (w.maxX >= w.maxY)
        return screenPlotScale(w);
    PlotScale p;
    p.left = w.minX - w.maxX / 3;
    p.top = p.right = w.maxY + w.maxY / 3;
    p.bottom = w.minY - w.maxY / 3;
    return p;
}

} // namespace vexa
