// The slope view's picture of a run, kept without a screen.
#include "ui/slopeview/path_capture.h"

#include "ui/platform/path_names.h"

namespace vexa {

PathCaptureObserver::PathCaptureObserver(const SlopeProject& project, sim::RunObserver& next,
                                         QSize plotSize)
    : ForwardingObserver(next), project_(project), plotSize_(plotSize)
{
}

void PathCaptureObserver::runStarting(const std::string& caption, int firstCell, int lastCell)
{
    caption_ = pathText(caption);
    window_ = computeViewWindow(project_.cells, firstCell, lastCell);
    paths_.reset(plotSize_, screenPlotScale(window_));
    ForwardingObserver::runStarting(caption, firstCell, lastCell);
}

void PathCaptureObserver::rockStarting(int rock, int numberOfRocks)
{
    numberOfRocks_ = numberOfRocks;
    ForwardingObserver::rockStarting(rock, numberOfRocks);
}

PrintedProfileInput PathCaptureObserver::printedInput() const
{
    PrintedProfileInput input;
    input.project = &project_;
    input.window = window_;
    input.caption = caption_;
    input.filePath = pathText(project_.currentPath);
    input.numberOfRocks = numberOfRocks_;
    input.screenPlotSize = plotSize_;
    input.paths = paths_.image();
    input.pathScale = paths_.scale();
    return input;
}

} // namespace vexa
