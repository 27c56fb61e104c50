// A run on the 64-bit generator: every rock on its own stream, hashed from the run's key
// and the rock number, so that a run can be spread over threads and give the same results
// on any number of them.
#pragma once

#include "sim/run_simulation.h"
#include "sim/stream_random.h"

namespace vexa::sim {

struct StreamRun
{
    StreamKey key;
    int threads = 1; // the threads that run rocks, the calling one among them
};

// As runSimulation, with these differences: rock r draws from the stream of
// rockStreamSeed(streamSeed(key), r), and each rock starts from the run's initial motion
// state (no cell, impact speed or refine flag carried over from the rock before), so no
// rock depends on another. The samples are added to the tallies in rock order and the
// observer is called from the calling thread in rock order, its path points and rock
// records included.
RunSummary runSimulationOnStreams(const SlopeProject& project, const RunSettings& settings,
                                  RunObserver& observer, const StreamRun& streams,
                                  RunResults& results);

} // namespace vexa::sim
