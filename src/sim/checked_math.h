// The engine's one failure path: a division by zero, a root or logarithm out of its
// domain, an index outside a table or a non-finite value throws RunFailure, which the
// run catches at its boundary and turns into the outcome Failed.
#pragma once

#include <cmath>

namespace vexa::sim {

struct RunFailure
{
    const char* what;
};

[[noreturn]] inline void fail(const char* what)
{
    throw RunFailure{what};
}

inline double checkedDiv(double a, double b, const char* what)
{
    if (b == 0)
        fail(what);
    return a / b;
}

inline double checkedSqrt(double a, const char* what)
{
    if (!(a >= 0))
        fail(what);
    return std::sqrt(a);
}

inline double checkedFinite(double a, const char* what)
{
    if (!std::isfinite(a))
        fail(what);
    return a;
}

} // namespace vexa::sim
