// Fewer cells for a profile of many surveyed points: survey noise acts as roughness
// the slope does not have.
#pragma once

#include "import/profile_points.h"

#include <string>

namespace vexa {

// Douglas-Peucker within tolerance (the profile's length unit): a point is kept where
// leaving it out would move the line by more than the tolerance, and wherever the
// material changes. A note gives the cells before and after and the largest
// deviation of a dropped point from the simplified line.
void simplifyProfile(ProfileReading& reading, const std::string& fileName, double tolerance);

// The distance of p from the segment a-b.
double distanceToSegment(const ProfilePoint& p, const ProfilePoint& a, const ProfilePoint& b);

} // namespace vexa
