// Progress line and end request of the headless run.
#include "app/runner/runner_progress.h"

#include <cstdio>
#include <ostream>
#include <string>

namespace vexa::runner {

namespace {
constexpr auto kProgressInterval = std::chrono::milliseconds(200);
}

RunnerObserver::RunnerObserver(const std::atomic<bool>* interrupted, std::ostream* progress)
    : interrupted_(interrupted), progress_(progress), start_(std::chrono::steady_clock::now()),
      lastShown_(start_)
{
}

void RunnerObserver::rockStarting(int rock, int numberOfRocks)
{
    if (!progress_)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (rock != numberOfRocks && now - lastShown_ < kProgressInterval)
        return;
    lastShown_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const int done = rock - 1;
    char line[96];
    if (seconds > 0 && done > 0)
        std::snprintf(line, sizeof line, "\rRocks rolled: %d of %d  (%.0f rocks/s)   ", done,
                      numberOfRocks, done / seconds);
    else
        std::snprintf(line, sizeof line, "\rRocks rolled: %d of %d   ", done, numberOfRocks);
    *progress_ << line << std::flush;
    shown_ = true;
}

bool RunnerObserver::endRequested()
{
    return interrupted_ && interrupted_->load(std::memory_order_relaxed);
}

void RunnerObserver::finish()
{
    if (progress_ && shown_)
        *progress_ << "\r" << std::string(60, ' ') << "\r" << std::flush;
    shown_ = false;
}

} // namespace vexa::runner
