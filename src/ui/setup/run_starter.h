// Runs the simulation with the slope view as observer and handles its outcome.
#pragma once

#include "sim/run_simulation.h"

namespace vexa {

class Session;

// Completed leaves the view with its buttons; ended by the user closes the file (the
// save offered first); failed shows the failure message and closes the file.
sim::RunOutcome startRun(Session& session, const RunSettings& settings);

} // namespace vexa
