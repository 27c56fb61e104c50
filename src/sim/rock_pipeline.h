// The rocks of a run on the 64-bit generator, run ahead on worker threads and handed to
// the calling thread one at a time in rock order.
#pragma once

#include "sim/barrier_field.h"
#include "sim/recorder.h"
#include "sim/rock_motion.h"
#include "sim/rock_variety.h"
#include "sim/run_setup.h"
#include "sim/stream_random.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace vexa::sim {

// One rock as a worker leaves it: its samples, what it did at each barrier, its record
// (when the run keeps records), its path points and its counts, or the failure that
// ended it.
struct RockSlot
{
    RockLog log;
    std::vector<BarrierTally> barriers; // this rock's share of each barrier's tally
    RockRecord record;
    std::vector<std::pair<double, double>> path;
    std::uint64_t evaluations = 0;
    std::uint64_t impacts = 0;
    const char* failure = nullptr;
    DrawnValues drawn; // what a design drew for it (its class 0 without classes)
};

// What one thread needs to run rocks on its own: a recorder over its own copy of the
// run's tables (whose envelope is this thread's share of the run's), a stream and a
// motion.
class RockWorker
{
  public:
    RockWorker(const RunSetup& run, const RunResults& setUp, bool drawsPath, bool keepsRecords,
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
        void pathPoints(const std::pair<double, double>* p, std::size_t count) override
        {
            points->insert(points->end(), p, p + count);
        }
    };

    // A rock's own body, release and coefficients, for a design that draws them.
    void drawRock(int rock, RockSlot& slot, FlightState& start);

    const RunSetup& run_;
    MotionSetup own_; // the run's, with the current rock's body, when rocks differ
    VariateStream variates_;
    std::optional<ImpactScatter> scatter_;
    RunResults tables_;
    Recorder recorder_;
    StreamRandom random_;
    PathLog paths_;
    // The rock's barrier tallies, handed to its slot when it is done; none without barriers.
    std::vector<BarrierTally> rockBarriers_;
    std::unique_ptr<BarrierField> barriers_;
    RockMotion motion_;
    std::uint64_t runStreamSeed_;
};

// A rock's barrier tallies added to the run's: counts summed, impacts and heights appended,
// so that taken in rock order they are what one thread would have left.
void addRockBarriers(const std::vector<BarrierTally>& rock, std::vector<BarrierTally>& run);

class RockPipeline
{
  public:
    // `threads` counts the calling thread: threads - 1 workers are started. `setUp` holds
    // the run's tables as set up, before the first rock; it is the same again when the
    // constructor returns.
    RockPipeline(const RunSetup& run, RunResults& setUp, bool drawsPath, bool keepsRecords,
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
    // Workers claim rocks a batch at a time, so that the threads meet once a batch, not
    // once a rock (a rock takes a few microseconds, a wake-up about as long).
    static constexpr int kBatchRocks = 32;
    struct Batch
    {
        std::vector<RockSlot> rocks = std::vector<RockSlot>(kBatchRocks);
        std::atomic<bool> ready{false};
    };
    void work(RockWorker& worker);
    // On the calling thread: runs the next batch still to do, if its place is free; false
    // when there is none.
    bool runABatchHere();
    void stop();
    void runBatch(RockWorker& worker, int batch);
    Batch& batchOf(int batch) { return batches_[static_cast<size_t>(batch % window_)]; }

    int rocks_;
    int window_; // the batches in flight at most: a worker waits rather than run further ahead
    std::vector<std::unique_ptr<RockWorker>> workers_;
    std::unique_ptr<Batch[]> batches_;
    std::atomic<int> nextBatch_{0};
    std::atomic<int> released_{0}; // batches 0 .. released_ - 1 are merged
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> threads_;
};

} // namespace vexa::sim
