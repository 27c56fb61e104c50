// Worker threads claim rocks in order, run each into a slot of a ring and wait when they
// are a window ahead of the rock the calling thread is adding to the tallies.
#include "sim/rock_pipeline.h"

#include "sim/checked_math.h"

#include <climits>
#include <new>

namespace vexa::sim {

RockWorker::RockWorker(const RunSetup& run, const RunResults& setUp, bool drawsPath,
                       std::uint64_t runStreamSeed)
    : run_(run), tables_(setUp),
      recorder_(tables_, run.motion.constants, run.motion.body.mass,
                run.motion.body.momentOfInertia),
      motion_(run.motion, recorder_, random_, paths_, drawsPath), runStreamSeed_(runStreamSeed)
{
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
        recorder_.startRock(rock);
        const size_t r = static_cast<size_t>(rock);
        motion_.simulate(rock, run_.startX[r], run_.startY[r], run_.startXVelocity,
                         run_.startYVelocity);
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

RockPipeline::RockPipeline(const RunSetup& run, const RunResults& setUp, bool drawsPath,
                           std::uint64_t runStreamSeed, int threads)
    : rocks_(run.numberOfRocks), window_(threads > 1 ? 64 * threads : 1)
{
    if (threads < 1)
        fail("threads below 1");
    slots_ = std::make_unique<RockSlot[]>(static_cast<size_t>(window_));
    for (int i = 0; i < threads; ++i)
        workers_.push_back(std::make_unique<RockWorker>(run, setUp, drawsPath, runStreamSeed));
    if (threads > 1) {
        for (const auto& worker : workers_)
            threads_.emplace_back([this, w = worker.get()] { work(*w); });
    }
}

RockPipeline::~RockPipeline()
{
    stopping_.store(true);
    released_.store(INT_MAX);
    released_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void RockPipeline::work(RockWorker& worker)
{
    for (;;) {
        const int rock = nextRock_.fetch_add(1, std::memory_order_relaxed);
        if (rock > rocks_)
            return;
        // The slot of this rock is free once the rock a window before it is released.
        int released = released_.load(std::memory_order_acquire);
        while (rock - window_ > released) {
            released_.wait(released, std::memory_order_acquire);
            released = released_.load(std::memory_order_acquire);
        }
        if (stopping_.load(std::memory_order_relaxed))
            return;
        RockSlot& slot = slotOf(rock);
        worker.runRock(rock, slot);
        slot.ready.store(true, std::memory_order_release);
        slot.ready.notify_all();
    }
}

const RockSlot& RockPipeline::take(int rock)
{
    RockSlot& slot = slotOf(rock);
    if (threads_.empty()) {
        workers_.front()->runRock(rock, slot);
        return slot;
    }
    slot.ready.wait(false, std::memory_order_acquire);
    return slot;
}

void RockPipeline::release(int rock)
{
    slotOf(rock).ready.store(false, std::memory_order_relaxed);
    released_.store(rock, std::memory_order_release);
    released_.notify_all();
}

void RockPipeline::mergeEnvelopes(RunResults& results) const
{
    for (const auto& worker : workers_) {
        const RunResults& own = worker->tables();
        for (size_t b = 0; b < results.slopeMaxBounce.size(); ++b) {
            const double mb = own.slopeMaxBounce[b];
            const double mv = own.slopeMaxVelocity[b];
            results.slopeMaxBounce[b] = mb > results.slopeMaxBounce[b] ? mb : results.slopeMaxBounce[b];
            results.slopeMaxVelocity[b] =
                mv > results.slopeMaxVelocity[b] ? mv : results.slopeMaxVelocity[b];
        }
    }
}

} // namespace vexa::sim
