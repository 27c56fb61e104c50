// Counting the paths into the grid: one mark per grid cell a segment passes.
#include "ui/report/path_density.h"

#include "model/number_rules.h"

#include <algorithm>
#include <cmath>

namespace vexa {

PathDensity::PathDensity(const SlopeProject& project, int columns)
{
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (int i = 1; i <= project.cellCount(); ++i) {
        const SlopeCell& c = project.cells[static_cast<size_t>(i)];
        for (const auto& [x, y] :
             {std::pair{c.beginX, double{c.beginY}}, std::pair{c.endX, c.endY}}) {
            minX = first ? x : std::min(minX, x);
            maxX = first ? x : std::max(maxX, x);
            minY = first ? y : std::min(minY, y);
            maxY = first ? y : std::max(maxY, y);
            first = false;
        }
    }
    maxY = std::max(maxY, numericValue(project.specifications.initialYTop));
    // Room above the highest point for the rocks' flights.
    const double span = std::max(maxY - minY, 1e-9);
    maxY += 0.08 * span;
    minY -= 0.04 * span;
    bounds_ = QRectF(minX, minY, std::max(maxX - minX, 1e-9), maxY - minY);
    columns_ = std::max(1, columns);
    rows_ = std::clamp(static_cast<int>(std::lround(columns_ * bounds_.height() / bounds_.width())),
                       1, columns_);
    counts_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0);
}

void PathDensity::mark(int column, int row)
{
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return;
    std::uint32_t& c = counts_[static_cast<size_t>(row) * static_cast<size_t>(columns_) +
                               static_cast<size_t>(column)];
    ++c;
    maximum_ = std::max(maximum_, c);
}

void PathDensity::add(double x, double y)
{
    const double column = (x - bounds_.left()) / bounds_.width() * columns_;
    const double row = (bounds_.bottom() - y) / bounds_.height() * rows_;
    if (!std::isfinite(column) || !std::isfinite(row))
        return;
    if (hasLast_) {
        const double steps =
            std::ceil(std::max(std::abs(column - lastColumn_), std::abs(row - lastRow_)));
        const int n = static_cast<int>(std::min(steps, 4.0 * columns_));
        // Every cell the segment passes once, its start already marked.
        for (int i = 1; i <= n; ++i) {
            const double t = static_cast<double>(i) / n;
            mark(static_cast<int>(std::floor(lastColumn_ + t * (column - lastColumn_))),
                 static_cast<int>(std::floor(lastRow_ + t * (row - lastRow_))));
        }
    } else {
        mark(static_cast<int>(std::floor(column)), static_cast<int>(std::floor(row)));
    }
    hasLast_ = true;
    lastColumn_ = column;
    lastRow_ = row;
}

PathDensityObserver::PathDensityObserver(const SlopeProject& project, sim::RunObserver& next)
    : ForwardingObserver(next), project_(project)
{
}

void PathDensityObserver::runStarting(const std::string& caption, int firstCell, int lastCell)
{
    density_ = std::make_shared<PathDensity>(project_);
    ForwardingObserver::runStarting(caption, firstCell, lastCell);
    nextDraws_ = next().drawsPath();
}

void PathDensityObserver::rockStarting(int rock, int numberOfRocks)
{
    density_->startRock();
    ForwardingObserver::rockStarting(rock, numberOfRocks);
}

void PathDensityObserver::pathPoint(double x, double y)
{
    density_->add(x, y);
    if (nextDraws_)
        ForwardingObserver::pathPoint(x, y);
}

} // namespace vexa
