// The retention curve at a fine step: the share of the released rocks that have come to
// rest by each X, from the rocks' own stop X, and the X by which a given share has stopped.
#pragma once

#include "model/run_results.h"

#include <optional>
#include <vector>

namespace vexa::analysis {

// How the curve is asked for: its step in length units and, when given, the X its
// distances are measured from (the toe of the cut, say).
struct RetentionOptions
{
    double step = 1;
    std::optional<double> referenceX;
};

// The percentages of released rocks whose distances a designer reads.
inline constexpr int kRetentionPercents[] = {90, 95, 99};

struct RetentionPoint
{
    double x = 0;
    double shareStopped = 0; // of the released rocks, stopped at an X of at most x
};

struct RetentionCurve
{
    double step = 0;
    std::vector<RetentionPoint> points; // from X = 0 to the slope's end, every step
};

// A step must give at most this many points, so that a slip of the decimal point cannot
// fill the disk.
inline constexpr long kMaxRetentionPoints = 1'000'000;

// The number of points a step gives on a slope whose last cell ends at lastEndX.
long retentionPointCount(double lastEndX, double step);

// step > 0 with at most kMaxRetentionPoints points. The last point lies at the slope's end
// (or at the farthest stop beyond it) and holds the share stopped on the slope.
RetentionCurve retentionCurve(const RunResults& results, double step);

// The X at which the curve reaches `share` (0..1), interpolated linearly between its two
// points around it; nothing when the curve never reaches it.
std::optional<double> retentionDistance(const RetentionCurve& curve, double share);

} // namespace vexa::analysis
