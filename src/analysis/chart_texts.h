// Shared pieces of the chart and table builders.
#pragma once

#include <cstdint>
#include <string>

namespace vexa::analysis {

inline constexpr const char* kFrequencyTitle = "Frequency";
inline constexpr std::int16_t kBarColour = 9;

// "A.P. 2 Bounce Height Distribution  -  " and the like, for point 1..3.
inline std::string pointCaption(int point, const char* what, const std::string& path)
{
    return "A.P. " + std::to_string(point) + " " + what + "  -  " + path;
}

// The captions the distribution pages carry before their charts are filled; point 1's
// bounce page has no number in it, its velocity page has.
inline const char* unfilledBounceCaption(int point)
{
    switch (point) {
    case 2:
        return "Analysis Point 2 Bounce Height Distribution";
    case 3:
        return "Analysis Point 3 Bounce Height Distribution";
    default:
        return "Analysis Point Bounce Height Distribution";
    }
}
inline const char* unfilledVelocityCaption(int point)
{
    switch (point) {
    case 2:
        return "Analysis Point 2 Velocity Distribution";
    case 3:
        return "Analysis Point 3 Velocity Distribution";
    default:
        return "Analysis Point 1 Velocity Distribution";
    }
}

} // namespace vexa::analysis
