// Worker threads claim batches of rocks in order, run each into its place in a ring and
// wait when they are a window ahead of the batch the calling thread is adding to the
// tallies; the calling thread runs batches too while the one it needs is not done.
#include "sim/rock_pipeline.h"

#include "sim/checked_math.h"

#include <algorithm>
#include <array>
#include <climits>
#include <new>

namespace vexa::sim {

namespace {

// `count` empty tallies, their lists' room kept for the next rock (a slot's swapped in
// may be of a rock not run yet, with none).
void clearTallies(std::vector<BarrierTally>& tallies, size_t count)
{
    tallies.resize(count);
    for (BarrierTally& t : tallies) {
        std::vector<BarrierImpact> impacts = std::move(t.impacts);
        std::vector<double> heights = std::move(t.arrivalHeights);
        impacts.clear();
        heights.clear();
        t = BarrierTally{};
        t.impacts = std::move(impacts);
        t.arrivalHeights = std::move(heights);
    }
}

} // namespace

void addRockBarriers(const std::vector<BarrierTally>& rock, std::vector<BarrierTally>& run)
{
    for (size_t i = 0; i < rock.size() && i < run.size(); ++i) {
        const BarrierTally& r = rock[i];
        BarrierTally& t = run[i];
        t.reached += r.reached;
        t.stopped += r.stopped;
        t.passedThrough += r.passedThrough;
        t.overtopped += r.overtopped;
        t.rebounded += r.rebounded;
        t.aboveCapacity += r.aboveCapacity;
        t.impacts.insert(t.impacts.end(), r.impacts.begin(), r.impacts.end());
        t.arrivalHeights.insert(t.arrivalHeights.end(), r.arrivalHeights.begin(),
                                r.arrivalHeights.end());
    }
}

RockWorker::RockWorker(const RunSetup& run, const RunResults& setUp, bool drawsPath,
                       bool keepsRecords, std::uint64_t runStreamSeed)
    : run_(run), own_(run.motion),
      scatter_(run.variety && run.variety->scattersImpacts()
                   ? std::optional<ImpactScatter>(std::in_place, run.variety->variability(),
                                                  run.motion.lastCell)
                   : std::nullopt),
      tables_(setUp),
      recorder_(tables_, run.motion.constants, run.motion.body.mass,
                run.motion.body.momentOfInertia),
      rockBarriers_(setUp.barriers.size()),
      barriers_(setUp.barriers.empty()
                    ? nullptr
                    : std::make_unique<BarrierField>(
                          setUp.barriers, run.barrierGroundY, rockBarriers_, run.motion.constants,
                          run.motion.body.mass, run.motion.body.momentOfInertia)),
      motion_(own_, recorder_, random_, paths_, drawsPath, barriers_.get(),
              scatter_ ? &*scatter_ : nullptr),
      runStreamSeed_(runStreamSeed)
{
    recorder_.keepRockRecords(keepsRecords);
}

void RockWorker::runRock(int rock, RockSlot& slot)
{
    slot.log.clear(rock);
    slot.path.clear();
    slot.failure = nullptr;
    paths_.points = &slot.path;
    recorder_.logTo(&slot.log);
    const std::uint64_t evaluations = motion_.evaluations();
    const std::uint64_t impacts = motion_.impacts();
    try {
        random_.startRock(runStreamSeed_, rock);
        motion_.resetRunState();
        FlightState start;
        if (run_.variety) {
            drawRock(rock, slot, start);
        } else {
            const size_t r = static_cast<size_t>(rock);
            start = {run_.startX[r], run_.startY[r], run_.startXVelocity, run_.startYVelocity, 0};
        }
        recorder_.startRock(rock, start.x0, start.y0);
        if (barriers_) {
            clearTallies(rockBarriers_, tables_.barriers.size());
            barriers_->startRock(rock);
        }
        motion_.simulate(rock, start.x0, start.y0, start.vx, start.vy);
        if (barriers_)
            slot.barriers.swap(rockBarriers_);
        if (recorder_.keepsRockRecords()) {
            slot.record = recorder_.rockRecord();
            slot.record.drawn = slot.drawn;
        }
    } catch (const RunFailure& failure) {
        slot.failure = failure.what;
    } catch (const std::bad_alloc&) {
        slot.failure = "out of memory";
    } catch (...) {
        slot.failure = "unexpected exception";
    }
    slot.evaluations = motion_.evaluations() - evaluations;
    slot.impacts = motion_.impacts() - impacts;
}

void RockWorker::drawRock(int rock, RockSlot& slot, FlightState& start)
{
    variates_.reseed(variateStreamSeed(runStreamSeed_, rock));
    const DrawnRock d = run_.variety->draw(rock, variates_);
    if (!run_.variety->variability().classes.empty()) {
        own_.body = d.body;
        // The roughness angle is the roughness over the rock's own radius.
        for (int i = 1; i <= own_.lastCell; ++i) {
            CellLine& c = own_.cells[static_cast<size_t>(i)];
            c.roughnessAngle = roughnessAngleOf(c.surfaceRoughness, own_.body.radius);
        }
        recorder_.setBody(own_.body.mass, own_.body.momentOfInertia);
        if (barriers_)
            barriers_->setBody(own_.body.mass, own_.body.momentOfInertia);
    }
    if (scatter_)
        scatter_->startRock(variates_, own_.body.radius);
    const int rockClass = run_.variety->variability().classes.empty() ? 0 : d.rockClass;
    slot.drawn = {rockClass, d.seeder, d.diameter, d.length, d.thickness, own_.body.mass, d.vx, d.vy};
    start = {d.x, d.y + own_.body.radius, d.vx, d.vy, 0};
}

RockPipeline::RockPipeline(const RunSetup& run, RunResults& setUp, bool drawsPath,
                           bool keepsRecords, std::uint64_t runStreamSeed, int threads)
    : rocks_(run.numberOfRocks), window_(threads > 1 ? 16 * threads : 1)
{
    if (threads < 1)
        fail("threads below 1");
    batches_ = std::make_unique<Batch[]>(static_cast<size_t>(window_));
    // The per-rock entries, the largest tables by far, are filled by the calling thread
    // only: each worker's copy goes without them.
    std::array<std::vector<RockEntry>, 2 * (kAnalysisPointCount + 1)> held;
    for (size_t k = 0; k < setUp.tally.size(); ++k) {
        held[2 * k].swap(setUp.tally[k].rockBounce);
        held[2 * k + 1].swap(setUp.tally[k].rockVelocity);
    }
    for (int i = 0; i < threads; ++i)
        workers_.push_back(
            std::make_unique<RockWorker>(run, setUp, drawsPath, keepsRecords, runStreamSeed));
    for (size_t k = 0; k < setUp.tally.size(); ++k) {
        held[2 * k].swap(setUp.tally[k].rockBounce);
        held[2 * k + 1].swap(setUp.tally[k].rockVelocity);
    }
    if (threads > 1) {
        try {
            // The first worker is the calling thread's, for the batches it takes itself.
            for (size_t i = 1; i < workers_.size(); ++i)
                threads_.emplace_back([this, w = workers_[i].get()] { work(*w); });
        } catch (...) {
            // No destructor runs for a half-made pipeline: stop the threads started.
            stop();
            throw;
        }
    }
}

RockPipeline::~RockPipeline()
{
    stop();
}

void RockPipeline::stop()
{
    stopping_.store(true);
    released_.store(INT_MAX);
    released_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
}

void RockPipeline::runBatch(RockWorker& worker, int batch)
{
    Batch& b = batchOf(batch);
    const int first = batch * kBatchRocks + 1;
    const int last = std::min(first + kBatchRocks - 1, rocks_);
    for (int rock = first; rock <= last && !stopping_.load(std::memory_order_relaxed); ++rock)
        worker.runRock(rock, b.rocks[static_cast<size_t>(rock - first)]);
}

void RockPipeline::work(RockWorker& worker)
{
    for (;;) {
        const int batch = nextBatch_.fetch_add(1, std::memory_order_relaxed);
        if (batch * kBatchRocks >= rocks_)
            return;
        // The batch's place in the ring is free once the batch a window before it is merged.
        int released = released_.load(std::memory_order_acquire);
        while (batch - window_ >= released) {
            released_.wait(released, std::memory_order_acquire);
            released = released_.load(std::memory_order_acquire);
        }
        if (stopping_.load(std::memory_order_relaxed))
            return;
        runBatch(worker, batch);
        Batch& b = batchOf(batch);
        b.ready.store(true, std::memory_order_release);
        b.ready.notify_all();
    }
}

bool RockPipeline::runABatchHere()
{
    int batch = nextBatch_.load(std::memory_order_relaxed);
    // Only a batch whose place is free: the calling thread must never wait for itself.
    if (batch * kBatchRocks >= rocks_ ||
        batch - window_ >= released_.load(std::memory_order_relaxed))
        return false;
    if (nextBatch_.compare_exchange_strong(batch, batch + 1, std::memory_order_relaxed)) {
        runBatch(*workers_.front(), batch);
        batchOf(batch).ready.store(true, std::memory_order_relaxed);
    }
    return true;
}

const RockSlot& RockPipeline::take(int rock)
{
    const int batch = (rock - 1) / kBatchRocks;
    RockSlot& slot = batchOf(batch).rocks[static_cast<size_t>((rock - 1) % kBatchRocks)];
    if (threads_.empty()) {
        workers_.front()->runRock(rock, slot);
    } else if ((rock - 1) % kBatchRocks == 0) {
        // Rather than sleep until a worker has the batch done (and wait to be woken on a
        // busy machine), run one of the batches still to do.
        std::atomic<bool>& ready = batchOf(batch).ready;
        while (!ready.load(std::memory_order_acquire)) {
            if (!runABatchHere()) {
                ready.wait(false, std::memory_order_acquire);
                break;
            }
        }
    }
    return slot;
}

void RockPipeline::release(int rock)
{
    if (threads_.empty() || (rock % kBatchRocks != 0 && rock != rocks_))
        return;
    const int batch = (rock - 1) / kBatchRocks;
    batchOf(batch).ready.store(false, std::memory_order_relaxed);
    released_.store(batch + 1, std::memory_order_release);
    released_.notify_all();
}

void RockPipeline::mergeEnvelopes(RunResults& results) const
{
    for (const auto& worker : workers_) {
        const RunResults& own = worker->tables();
        for (size_t b = 0; b < results.slopeMaxBounce.size(); ++b) {
            const double mb = own.slopeMaxBounce[b];
            const double mv = own.slopeMaxVelocity[b];
            results.slopeMaxBounce[b] =
                mb > results.slopeMaxBounce[b] ? mb : results.slopeMaxBounce[b];
            results.slopeMaxVelocity[b] =
                mv > results.slopeMaxVelocity[b] ? mv : results.slopeMaxVelocity[b];
        }
    }
}

} // namespace vexa::sim
