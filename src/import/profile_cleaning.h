// The cleaning a user would otherwise do by hand before typing a profile in, each step
// reported: X must not decrease, repeated points are dropped, and collinear neighbours
// of the same material are merged when asked.
#pragma once

#include "import/profile_points.h"

#include <string>

namespace vexa {

// The most cells an input file can hold: the cells field takes three digits.
inline constexpr int kMaxImportedCells = 999;

// Refuses a profile of fewer than two points, a point whose X is less than the X
// before it, and more than kMaxImportedCells cells after cleaning. A point equal to
// the one before is dropped with a note. With merge, a point between two segments on
// one straight line, running the same way, whose cells have the same material, is
// dropped with a note. A vertical cell is kept with a note. The reading's own notes
// are kept.
ProfileReading cleanProfile(const ProfileReading& read, const std::string& fileName, bool merge);

} // namespace vexa
