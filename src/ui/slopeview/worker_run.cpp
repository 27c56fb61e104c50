// The worker run and the relay between its observer calls and the screen's observer.
#include "ui/slopeview/worker_run.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vexa {

namespace {

// How often the screen's thread takes what the run has shown: a frame at 60 Hz.
constexpr int kDrainMilliseconds = 16;
// One thing the run showed, in the order it showed them: a rock's start, or its end
// after its path points (points[pointsFrom, pointsTo) of its batch).
struct Shown
{
    enum Kind { RockStarting, RockFinished } kind;
    int rock = 0;
    int numberOfRocks = 0;
    size_t pointsFrom = 0;
    size_t pointsTo = 0;
};

// What the run showed since the screen's thread last took it. Two batches go back and
// forth, keeping their room, so that a long run allocates nothing for them.
struct ShownBatch
{
    std::vector<Shown> shown;
    std::vector<std::pair<double, double>> points;
    void clear()
    {
        shown.clear();
        points.clear();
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
        std::lock_guard lock(mutex_);
        filling_.shown.push_back({Shown::RockStarting, rock, numberOfRocks, 0, 0});
    }
    // The rock's points wait in the worker's own vector, which keeps its room.
    void pathPoint(double x, double y) override { points_.emplace_back(x, y); }
    void rockFinished() override
    {
        {
            std::lock_guard lock(mutex_);
            const size_t from = filling_.points.size();
            filling_.points.insert(filling_.points.end(), points_.begin(), points_.end());
            filling_.shown.push_back({Shown::RockFinished, 0, 0, from, filling_.points.size()});
        }
        points_.clear();
    }
    // The screen's thread runs its events all the time; the run meets it here only when
    // something asks for it (an Esc or a close seen by drain(), the first check, the one
    // after a question), and then gets every event posted before, as on one thread.
    void processPendingEvents() override
    {
        if (!meetNext_ && !attention_.exchange(false))
            return;
        meetNext_ = false;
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
        return onMain<bool>([&] {
            drain();
            const bool yes = onScreen_.confirmEnd();
            endRequested_ = onScreen_.endRequested();
            return yes;
        });
    }
    void runComplete(const RunResults& results) override
    {
        onMain([&] {
            drain();
            onScreen_.runComplete(results);
        });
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

    // Hands the screen's observer everything the run showed so far, in order; nothing
    // once the file was closed (the view may be gone).
    void drain()
    {
        taken_.clear();
        {
            std::lock_guard lock(mutex_);
            std::swap(taken_, filling_);
        }
        if (onScreen_.endRequested() || onScreen_.fileClosed())
            attention_ = true;
        if (onScreen_.fileClosed())
            return;
        for (const Shown& s : taken_.shown) {
            if (s.kind == Shown::RockStarting) {
                onScreen_.rockStarting(s.rock, s.numberOfRocks);
                continue;
            }
            for (size_t i = s.pointsFrom; i < s.pointsTo; ++i)
                onScreen_.pathPoint(taken_.points[i].first, taken_.points[i].second);
            onScreen_.rockFinished();
        }
    }

  private:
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
    std::mutex mutex_;
    ShownBatch filling_; // the worker's, under mutex_
    ShownBatch taken_;   // the screen's thread's
    std::mutex startMutex_;
    std::condition_variable startChanged_;
    std::function<void()> start_;
    // The worker's own: the points of the rock now rolling.
    std::vector<std::pair<double, double>> points_;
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
