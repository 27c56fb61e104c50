// The path buffer's hand-over, out of the flight loop's line.
#include "sim/path_buffer.h"

namespace vexa::sim {

void PathBuffer::flush()
{
    if (count_ == 0)
        return;
    const std::size_t count = count_;
    count_ = 0;
    observer_.pathPoints(points_.data(), count);
}

} // namespace vexa::sim
