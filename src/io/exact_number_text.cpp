// The shortest round-trip form of std::to_chars.
#include "io/exact_number_text.h"

#include <charconv>

namespace vexa {

namespace {

template <typename T> std::string shortest(T x)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

} // namespace

std::string exactNumberText(double x)
{
    return shortest(x);
}

std::string exactNumberText(float x)
{
    return shortest(x);
}

} // namespace vexa
