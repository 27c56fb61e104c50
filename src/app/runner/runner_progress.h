// The runner's observer: the user's end request and a progress line on a terminal.
#pragma once

#include "sim/run_observer.h"

#include <atomic>
#include <chrono>
#include <iosfwd>

namespace vexa::runner {

class RunnerObserver : public sim::RunObserver
{
  public:
    // progress: the stream for the progress line, or nullptr for none.
    RunnerObserver(const std::atomic<bool>* interrupted, std::ostream* progress);

    void rockStarting(int rock, int numberOfRocks) override;
    bool endRequested() override;
    // Ctrl+C is the user's answer already.
    bool confirmEnd() override { return true; }

    // Clears the progress line.
    void finish();

  private:
    const std::atomic<bool>* interrupted_;
    std::ostream* progress_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastShown_;
    bool shown_ = false;
};

} // namespace vexa::runner
