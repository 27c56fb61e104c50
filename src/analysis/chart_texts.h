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

} // namespace vexa::analysis
