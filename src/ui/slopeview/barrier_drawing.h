// A design's barriers and sampling lines on the slope view: each stands on the ground at
// its X, as tall as it is and leaning as it leans; a sampling line runs up the window.
#pragma once

#include "model/barrier.h"
#include "model/slope_project.h"
#include "ui/slopeview/user_canvas.h"
#include "ui/slopeview/view_window.h"

#include <QImage>

#include <vector>

namespace vexa {

// cells: 1..n as the profile holds them; barriers beyond the window are left out.
void drawBarriers(UserCanvas& canvas, const std::vector<SlopeCell>& cells,
                  const std::vector<Barrier>& barriers, const ViewWindow& w);

// The barriers alone, in the barriers' colour on a transparent picture the size of the
// slope view's image, to lie over the rock paths.
QImage barrierOverlay(const QImage& image, const PlotScale& scale,
                      const std::vector<SlopeCell>& cells, const std::vector<Barrier>& barriers,
                      const ViewWindow& w);

} // namespace vexa
