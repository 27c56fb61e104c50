// A run observer that keeps what the slope view would show of a run without showing
// it: the drawing window, the caption, the number of rocks and the rock paths on a
// picture of the view's size. It passes every call on to another observer, so the
// runner keeps its progress line and its Ctrl+C. No widgets: usable in any thread.
#pragma once

#include "model/slope_project.h"
#include "sim/forwarding_observer.h"
#include "ui/slopeview/path_picture.h"
#include "ui/slopeview/slope_image_output.h"

#include <QSize>

namespace vexa {

// The side of the square picture a run without a screen is plotted on: that of the
// slope view on a common 1080-line screen.
inline constexpr int kCapturedPlotSide = 1000;

class PathCaptureObserver : public sim::ForwardingObserver
{
  public:
    // project must outlive the observer; it is read when the run starts.
    PathCaptureObserver(const SlopeProject& project, sim::RunObserver& next,
                        QSize plotSize = QSize(kCapturedPlotSide, kCapturedPlotSide));

    void runStarting(const std::string& caption, int firstCell, int lastCell) override;
    bool drawsPath() const override { return true; }
    void rockStarting(int rock, int numberOfRocks) override;
    void pathPoint(double x, double y) override { paths_.plotPoint(x, y); }

    const PathPicture& paths() const { return paths_; }
    // The slope profile page of the run, its paths included.
    PrintedProfileInput printedInput() const;

  private:
    const SlopeProject& project_;
    QSize plotSize_;
    ViewWindow window_;
    QString caption_;
    int numberOfRocks_ = 0;
    PathPicture paths_;
};

} // namespace vexa
