// Turning a list of profile points end for end: the cells keep their materials.
#pragma once

#include "import/profile_points.h"

#include <vector>

namespace vexa {

// The points in reverse order, each cell keeping the material it had: a point's
// material is that of the cell beginning at it, so it moves to the cell's other end.
void reversePoints(std::vector<ProfilePoint>& points);

} // namespace vexa
