// The cleaning a user would otherwise do by hand before typing a profile in, each step
// reported: X must not decrease (or the points that step back are dropped), repeated
// points are dropped, collinear neighbours of the same material are merged and the
// line simplified when asked.
#pragma once

#include "import/profile_points.h"

#include <optional>
#include <string>

namespace vexa {

// The most cells an input file can hold: the cells field takes three digits.
inline constexpr int kMaxImportedCells = 999;

struct CleaningOptions
{
    bool merge = false;    // join exactly straight runs of one material
    bool monotone = false; // drop the points whose X steps back, rather than refuse
    // Douglas-Peucker with this tolerance, in the profile's length unit.
    std::optional<double> simplify;
};

// Refuses a profile of fewer than two points, a point whose X is less than the X
// before it (unless monotone), and more than kMaxImportedCells cells after cleaning.
// A point equal to the one before is dropped with a note. With merge, a point between
// two segments on one straight line, running the same way, whose cells have the same
// material, is dropped with a note. A vertical cell is kept with a note. The reading's
// own notes are kept.
ProfileReading cleanProfile(ProfileReading read, const std::string& fileName,
                            const CleaningOptions& options);

} // namespace vexa
