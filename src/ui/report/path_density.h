// How often the rocks' paths cross each small cell of the slope's picture: a grid of
// counts the report draws so that the density of the paths shows (a path is a line
// between the evaluations of a flight, so fast rocks leave no gaps). The observer keeps
// it during a run and passes every call on.
#pragma once

#include "model/slope_project.h"
#include "sim/forwarding_observer.h"

#include <QRectF>

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa {

class PathDensity
{
  public:
    // The grid over the slope's cells and the starting zone; columns along X.
    explicit PathDensity(const SlopeProject& project, int columns = 1600);

    void startRock() { hasLast_ = false; }
    void add(double x, double y);

    // In slope units: X to the right, Y up.
    const QRectF& bounds() const { return bounds_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    std::uint32_t count(int column, int row) const
    {
        return counts_[static_cast<size_t>(row) * static_cast<size_t>(columns_) +
                       static_cast<size_t>(column)];
    }
    std::uint32_t maximum() const { return maximum_; }

  private:
    void mark(int column, int row);

    QRectF bounds_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint32_t> counts_; // row 0 at the top
    std::uint32_t maximum_ = 0;
    bool hasLast_ = false;
    double lastColumn_ = 0;
    double lastRow_ = 0;
};

class PathDensityObserver : public sim::ForwardingObserver
{
  public:
    PathDensityObserver(const SlopeProject& project, sim::RunObserver& next);

    void runStarting(const std::string& caption, int firstCell, int lastCell) override;
    bool drawsPath() const override { return true; }
    void rockStarting(int rock, int numberOfRocks) override;
    void pathPoint(double x, double y) override;

    // The run's density, once it has started.
    std::shared_ptr<const PathDensity> density() const { return density_; }

  private:
    const SlopeProject& project_;
    bool nextDraws_ = false;
    std::shared_ptr<PathDensity> density_;
};

} // namespace vexa
