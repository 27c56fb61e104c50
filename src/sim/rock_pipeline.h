// The rocks of a run on the 64-bit generator, run ahead on worker threads and handed to
// the calling thread one at a time in rock order.
#pragma once

#include "sim/recorder.h"
#include "sim/rock_motion.h"
#include "sim/run_setup.h"
#include "sim/stream_random.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace vexa::sim {

// One rock as a worker leaves it: its samples, its path points and its counts, or the
// failure that ended it.
struct RockSlot
{
    RockLog log;
    std::vector<std::pair<double, double>> path;
    std::uint64_t evaluations = 0;
    std::uint64_t impacts = 0;
    const char* failure = nullptr;
    std::atomic<bool> ready{false};
};

// What one thread needs to run rocks on its own: a recorder over its own copy of the
// run's tables (whose envelope is this thread's share of the run's), a stream and a
// motion.
class RockWorker
{
  public:
    RockWorker(const RunSetup& run, const RunResults& setUp, bool drawsPath,
               std::uint64_t runStreamSeed);
    // Runs rock `rock` from the run's initial motion state into `slot`. Never throws.
    void runRock(int rock, RockSlot& slot);
    const RunResults& tables() const { return tables_; }

  private:
    // Keeps the path points for the observer on the calling thread.
    struct PathLog final : RunObserver
    {
        std::vector<std::pair<double, double>>* points = nullptr;
        void pathPoint(double x, double y) override { points->emplace_back(x, y); }
    };

    const RunSetup& run_;
    RunResults tables_;
    Recorder recorder_;
    StreamRandom random_;
    PathLog paths_;
    RockMotion motion_;
    std::uint64_t runStreamSeed_;
};

class RockPipeline
{
  public:
    // `setUp` holds the run's tables as set up, before the first rock.
    RockPipeline(const RunSetup& run, const RunResults& setUp, bool drawsPath,
                 std::uint64_t runStreamSeed, int threads);
    // Stops the workers (each finishes the rock it is on) and joins them.
    ~RockPipeline();
    RockPipeline(const RockPipeline&) = delete;
    RockPipeline& operator=(const RockPipeline&) = delete;

    // Rock `rock`, run; rocks are taken in order 1, 2, ... and each released before the
    // next is taken.
    const RockSlot& take(int rock);
    void release(int rock);
    // Every worker's envelope into the run's (a maximum, so in any order).
    void mergeEnvelopes(RunResults& results) const;

  private:
    void work(RockWorker& worker);
    RockSlot& slotOf(int rock) { return slots_[static_cast<size_t>(rock % window_)]; }

    int rocks_;
    int window_; // the rocks in flight at most: a worker waits rather than run further ahead
    std::vector<std::unique_ptr<RockWorker>> workers_;
    std::unique_ptr<RockSlot[]> slots_;
    std::atomic<int> nextRock_{1};
    std::atomic<int> released_{0};
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> threads_;
};

} // namespace vexa::sim
