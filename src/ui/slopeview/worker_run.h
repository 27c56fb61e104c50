// A run on a worker thread with an observer on the screen's thread: the screen's thread
// keeps its event loop while the rocks roll, and gets what the run shows in order.
#pragma once

#include "model/run_results.h"
#include "model/slope_project.h"
#include "sim/random_source.h"
#include "sim/run_observer.h"
#include "sim/run_simulation.h"

#include <functional>
#include <memory>

namespace vexa {

// Runs project (a copy is run: the screens may empty theirs meanwhile) on a worker
// thread and returns when the run has ended, the screen's thread processing its events
// until then. onScreen is called on this thread only, as a run on this thread calls it,
// with two differences: path points, rock starts and rock ends come in batches, at
// least once a frame; and endRequested() gives what it gave at the last point where the
// run processed events (every fifth rock) or asked confirmEnd(), so the run ends where it
// would have ended on this thread.
//
// onWorker, when given, makes an observer that the run calls on the worker, ahead of what
// goes to the screen, so that its work costs the screen's thread nothing: made on the
// run's copy of the project, it passes every call on to next (a sim::ForwardingObserver).
// The caller may keep it to read what it gathered once the run has ended.
using WorkerObserverFactory = std::function<std::shared_ptr<sim::RunObserver>(
    const SlopeProject& project, sim::RunObserver& next)>;

sim::RunSummary runOnWorker(const SlopeProject& project, const RunSettings& settings,
                            sim::RunObserver& onScreen, sim::RandomSource& random,
                            RunResults& results, const WorkerObserverFactory& onWorker = {});

} // namespace vexa
