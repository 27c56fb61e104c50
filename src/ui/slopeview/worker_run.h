// A run on a worker thread with an observer on the screen's thread: the screen's thread
// keeps its event loop while the rocks roll, and gets what the run shows in order.
#pragma once

#include "model/run_results.h"
#include "model/slope_project.h"
#include "sim/random_source.h"
#include "sim/run_observer.h"
#include "sim/run_simulation.h"

namespace vexa {

// Runs project (a copy is run: the screens may empty theirs meanwhile) on a worker
// thread and returns when the run has ended, the screen's thread processing its events
// until then. onScreen is called on this thread only, as a run on this thread calls it,
// with two differences: path points, rock starts and rock ends come in batches, at
// least once a frame; and endRequested() gives what it gave at the last point where the
// run processed events (every fifth rock) or asked confirmEnd(), so the run ends where it
// would have ended on this thread.
sim::RunSummary runOnWorker(const SlopeProject& project, const RunSettings& settings,
                            sim::RunObserver& onScreen, sim::RandomSource& random,
                            RunResults& results);

} // namespace vexa
