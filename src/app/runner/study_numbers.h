// The numbers a study's columns and summaries hold: the whole text one plain decimal
// (no blanks, no trailing text), as a program writes them; not the screens' entry rule.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace vexa::runner {

inline std::optional<double> plainNumber(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

inline bool plainWholeNumber(std::string_view text, int& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

} // namespace vexa::runner
