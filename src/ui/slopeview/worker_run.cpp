// The worker run and the relay between its observer calls and the screen's observer.
#include "ui/slopeview/worker_run.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

namespace vexa {

namespace {

// How often the screen's thread takes what the run has shown: a frame at 60 Hz.
constexpr int kDrainMilliseconds = 16;
// A rock the run showed: its start, its path points from points[pointsFrom] of its
// batch up to the next rock's, and its end unless the run stopped in it. A batch goes
// over between rocks, so a rock's points are all in its batch.
struct ShownRock
{
    int rock = 0;
    int numberOfRocks = 0;
    size_t pointsFrom = 0;
    bool finished = false;
};

// How many path points fill a batch before the worker hands it over and wakes the
// screen's thread to take it: small enough that the few batches going back and forth
// stay in the cache, large enough that the handing over costs nothing beside the points.
constexpr size_t kBatchPoints = 16384;

// A stretch of what the run showed. The worker fills one without a lock and hands it
// over whole; the screen's thread gives it back emptied, so that a run goes on reusing
// the same few batches' room instead of allocating or copying.
struct ShownBatch
{
    std::vector<ShownRock> shown;
    std::vector<std::pair<double, double>> points;
    void clear()
    {
        shown.clear();
        points.clear();
    }
    bool empty() const { return shown.empty(); }
    // A new batch takes its room at once: growing it would fault its pages in twice.
    static ShownBatch withRoom()
    {
        ShownBatch batch;
        batch.points.reserve(2 * kBatchPoints);
        batch.shown.reserve(1024);
        return batch;
    }
};

// Lives on the screen's thread; its observer calls come from the worker.
class Relay : public sim::RunObserver
{
  public:
    Relay(sim::RunObserver& onScreen, QObject& context) : onScreen_(onScreen), context_(context) {}

    // --- Called on the worker ---
    // Handed over before the screen's thread processes any event, as on that thread: an
    // Esc pressed before the run is no request to end it.
    void runStarting(const std::string& caption, int firstCell, int lastCell) override
    {
        std::unique_lock lock(startMutex_);
        start_ = [&] {
            onScreen_.runStarting(caption, firstCell, lastCell);
            drawsPath_ = onScreen_.drawsPath();
        };
        startChanged_.notify_all();
        startChanged_.wait(lock, [&] { return !start_; });
    }
    bool drawsPath() const override { return drawsPath_; }
    void rockStarting(int rock, int numberOfRocks) override
    {
        filling_.shown.push_back({rock, numberOfRocks, filling_.points.size(), false});
    }
    void pathPoint(double x, double y) override { filling_.points.emplace_back(x, y); }
    void pathPoints(const std::pair<double, double>* points, std::size_t count) override
    {
        filling_.points.insert(filling_.points.end(), points, points + count);
    }
    // A batch goes over when it is full, and the screen's thread takes it at once: the
    // run then needs no more than a few batches, which stay in the cache, instead of a
    // frame's worth of new room. It also goes over when the screen's thread has taken
    // the last ones (it then shows what came since at its next frame).
    void rockFinished() override
    {
        filling_.shown.back().finished = true;
        if (filling_.points.size() >= kBatchPoints) {
            handOver();
            if (!takePosted_.exchange(true))
                QMetaObject::invokeMethod(
                    &context_,
                    [this] {
                        takePosted_ = false;
                        take();
                    },
                    Qt::QueuedConnection);
        } else if (wanted_.load(std::memory_order_relaxed)) {
            handOver();
        }
    }
    // The screen's thread runs its events all the time; the run meets it here only when
    // something asks for it (an Esc or a close seen by drain(), the first check, the one
    // after a question), and then gets every event posted before, as on one thread.
    void processPendingEvents() override
    {
        if (!meetNext_ && !attention_.exchange(false))
            return;
        meetNext_ = false;
        handOver();
        onMain([&] {
            drain();
            onScreen_.processPendingEvents();
            closed_ = onScreen_.fileClosed();
            endRequested_ = !closed_ && onScreen_.endRequested();
        });
    }
    bool fileClosed() override { return closed_; }
    bool endRequested() override { return endRequested_; }
    bool confirmEnd() override
    {
        meetNext_ = true;
        handOver();
        return onMain<bool>([&] {
            drain();
            const bool yes = onScreen_.confirmEnd();
            endRequested_ = onScreen_.endRequested();
            return yes;
        });
    }
    void runComplete(const RunResults& results) override
    {
        handOver();
        onMain([&] {
            drain();
            onScreen_.runComplete(results);
        });
    }

    // Hands what the run showed since the last time to the screen's thread, and takes an
    // emptied batch to go on with.
    void handOver()
    {
        wanted_.store(false, std::memory_order_relaxed);
        if (filling_.empty())
            return;
        std::lock_guard lock(mutex_);
        ready_.push_back(std::move(filling_));
        if (spare_.empty()) {
            filling_ = ShownBatch::withRoom();
        } else {
            filling_ = std::move(spare_.back());
            spare_.pop_back();
        }
    }

    // --- Called on the screen's thread ---
    // Waits for the run's start and hands it to the screen's observer; returns at once
    // when the run ended before it started (a failed set-up).
    void waitForStart(const std::atomic<bool>& finished)
    {
        std::unique_lock lock(startMutex_);
        startChanged_.wait(lock, [&] { return start_ || finished; });
        if (!start_)
            return;
        start_();
        start_ = nullptr;
        startChanged_.notify_all();
    }
    void runEnded()
    {
        std::lock_guard lock(startMutex_);
        startChanged_.notify_all();
    }

    // A frame: hands the screen's observer everything the run showed so far, and asks
    // the worker for the rest of its batch at the next rock's end.
    void drain()
    {
        wanted_.store(true, std::memory_order_relaxed);
        take();
    }

  private:
    // Hands the screen's observer the batches handed over, in order; nothing once the
    // file was closed (the view may be gone).
    void take()
    {
        {
            std::lock_guard lock(mutex_);
            std::swap(taken_, ready_);
        }
        if (onScreen_.endRequested() || onScreen_.fileClosed())
            attention_ = true;
        if (!onScreen_.fileClosed())
            for (const ShownBatch& batch : taken_)
                show(batch);
        for (ShownBatch& batch : taken_)
            batch.clear();
        std::lock_guard lock(mutex_);
        std::move(taken_.begin(), taken_.end(), std::back_inserter(spare_));
        taken_.clear();
    }

    void show(const ShownBatch& batch)
    {
        for (size_t i = 0; i < batch.shown.size(); ++i) {
            const ShownRock& s = batch.shown[i];
            const size_t to =
                i + 1 < batch.shown.size() ? batch.shown[i + 1].pointsFrom : batch.points.size();
            onScreen_.rockStarting(s.rock, s.numberOfRocks);
            if (to > s.pointsFrom)
                onScreen_.pathPoints(batch.points.data() + s.pointsFrom, to - s.pointsFrom);
            if (s.finished)
                onScreen_.rockFinished();
        }
    }

    // Runs f on the screen's thread and waits for it.
    template <class R = void> R onMain(const std::function<R()>& f)
    {
        std::mutex done;
        std::condition_variable ready;
        bool finished = false;
        std::conditional_t<std::is_void_v<R>, int, R> value{};
        QMetaObject::invokeMethod(
            &context_,
            [&] {
                if constexpr (std::is_void_v<R>)
                    f();
                else
                    value = f();
                std::lock_guard lock(done);
                finished = true;
                ready.notify_one();
            },
            Qt::QueuedConnection);
        std::unique_lock lock(done);
        ready.wait(lock, [&] { return finished; });
        if constexpr (!std::is_void_v<R>)
            return value;
    }
    template <class F> void onMain(F&& f) { onMain<void>(std::function<void()>(f)); }

    sim::RunObserver& onScreen_;
    QObject& context_;
    ShownBatch filling_ = ShownBatch::withRoom(); // the worker's own
    std::mutex mutex_;
    std::vector<ShownBatch> ready_; // handed over, in order; under mutex_
    std::vector<ShownBatch> spare_; // emptied, to be filled again; under mutex_
    std::vector<ShownBatch> taken_; // the screen's thread's
    // Set by the screen's thread when it took the batches: the worker hands its batch over
    // at the next rock's end.
    std::atomic<bool> wanted_{true};
    // Set by the worker while a take of its full batches waits on the screen's thread.
    std::atomic<bool> takePosted_{false};
    std::mutex startMutex_;
    std::condition_variable startChanged_;
    std::function<void()> start_;
    bool drawsPath_ = false;
    bool meetNext_ = true;
    // Set on the screen's thread when an end or a close waits for the run.
    std::atomic<bool> attention_{false};
    // Written on the screen's thread while the worker waits for it.
    std::atomic<bool> closed_{false};
    std::atomic<bool> endRequested_{false};
};

} // namespace

sim::RunSummary runOnWorker(const SlopeProject& project, const RunSettings& settings,
                            sim::RunObserver& onScreen, sim::RandomSource& random,
                            RunResults& results)
{
    const SlopeProject copy = project;
    QObject context;
    Relay relay(onScreen, context);
    QEventLoop loop;
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, &context, [&relay] { relay.drain(); });
    frames.start(kDrainMilliseconds);

    sim::RunSummary summary;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        summary = sim::runSimulation(copy, settings, relay, random, results);
        relay.handOver(); // what a run that ended early showed last
        finished = true;
        relay.runEnded();
        // Wakes the loop below.
        QMetaObject::invokeMethod(
            &context, [] {}, Qt::QueuedConnection);
    });
    relay.waitForStart(finished);
    // Not a QEventLoop::exec(): the program's exit ends every running loop, and the run
    // must still be waited for.
    while (!finished)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    worker.join();
    frames.stop();
    relay.drain();
    return summary;
}

} // namespace vexa
