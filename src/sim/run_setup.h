// The setup of a run: everything read and prepared before the first rock.
#pragma once

#include "model/run_results.h"
#include "model/run_settings.h"
#include "model/slope_project.h"
#include "sim/rock_motion.h"

#include <memory>

#include <string>
#include <vector>

namespace vexa::sim {

class RockVariety;

struct RunSetup
{
    MotionSetup motion;
    int numberOfRocks = 0;
    double startXVelocity = 0;
    double startYVelocity = 0;
    std::vector<double> startX; // rock r at index r, 0..N
    std::vector<double> startY;
    int startingCellNumber = 0;
    int endingCellNumber = 0;
    std::string caption; // of the slope view
    std::vector<double> barrierGroundY; // the ground at each of the settings' barriers
    // A design's draws for each rock and impact; null when nothing varies, and then
    // startX and startY hold every rock's release point.
    std::shared_ptr<const RockVariety> variety;
};

// Before the first rock: reads the project and the settings, fills the context and the
// empty per-run tables of `results` (already reset) and returns what the rock loop
// needs. Throws RunFailure on the failure path.
RunSetup setUpRun(const SlopeProject& project, const RunSettings& settings, RunResults& results);

} // namespace vexa::sim
