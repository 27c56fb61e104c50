// The path points of the rock in flight on their way to the run's observer. The engine
// stores each point in room of its own instead of calling the observer: a call per
// point would make the flight loop put its values back into memory at every point. The
// observer gets them in runs (RunObserver::pathPoints), in their order, when the room
// is full and when the rock is done.
#pragma once

#include "sim/run_observer.h"

#include <array>
#include <cstddef>
#include <utility>

namespace vexa::sim {

class PathBuffer
{
  public:
    explicit PathBuffer(RunObserver& observer) : observer_(observer) {}

    void add(double x, double y)
    {
        if (count_ == kRoom) [[unlikely]]
            flush();
        points_[count_++] = {x, y};
    }
    // Hands the points stored so far to the observer.
    void flush();

  private:
    // 4 KiB, which stays in the first-level cache beside the flight's own data.
    static constexpr std::size_t kRoom = 256;
    RunObserver& observer_;
    std::size_t count_ = 0;
    std::array<std::pair<double, double>, kRoom> points_;
};

} // namespace vexa::sim
