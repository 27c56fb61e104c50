// The rocks' own statistics at an analysis point: percentiles of the values the rocks
// passed with, by linear interpolation between order statistics (the default of the
// common numerical libraries), with mean and maximum; no distribution assumed.
#pragma once

#include "model/run_results.h"

#include <array>
#include <optional>
#include <vector>

namespace vexa::analysis {

inline constexpr std::array<int, 6> kOwnPercentiles = {50, 75, 90, 95, 98, 99};

// p in 0..100 of values sorted in increasing order (at least one): with h = (n - 1) p / 100,
// x[floor h] + (h - floor h) (x[floor h + 1] - x[floor h]).
double percentileOfSorted(const std::vector<double>& sorted, double p);

struct OwnValues
{
    double mean = 0;
    double maximum = 0;
    std::array<double, kOwnPercentiles.size()> percentile{}; // in the order of kOwnPercentiles
};

// Of at least one value.
OwnValues ownValues(std::vector<double> values);

struct OwnPointStatistics
{
    int passing = 0;
    int released = 0;
    double retainedShare = 0; // of the released rocks, stopped or turned before the point
    OwnValues velocity;
    OwnValues bounce;
    OwnValues energy;
};

// Below this many rocks a point's percentiles are indicative only.
inline constexpr int kFewRocks = 30;

// Nothing for an absent point, a point no rock passed, or results without the rocks'
// own values (read from a results file).
std::optional<OwnPointStatistics> ownPointStatistics(const RunResults& results, int point);

// 1 - passing / released; 0 when no rock was released.
double retainedShare(int passing, int released);

} // namespace vexa::analysis
