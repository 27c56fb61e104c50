// The report's own slope page: the profile at true scale with the rock paths drawn thin
// and translucent from their density, cells numbered where the number has room, the
// analysis points marked above the plot, both axes with titles.
#pragma once

#include "model/run_results.h"
#include "model/slope_project.h"
#include "ui/report/path_density.h"

#include <QPainter>

namespace vexa {

void drawReportSlopePage(QPainter& painter, const SlopeProject& project, const PathDensity& density,
                         const RunResults& results);

} // namespace vexa
