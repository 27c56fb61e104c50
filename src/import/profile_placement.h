// Placing a read profile the way the simulation reads a slope: rocks fall towards
// increasing X from X = 0 onwards.
#pragma once

#include "import/profile_points.h"

#include <optional>
#include <string>

namespace vexa {

struct PlacementOptions
{
    bool reverse = false;         // mirror a section drawn falling towards decreasing X
    std::optional<double> shiftX; // added to every X; none: a section starting left of
                                  // X = 0 is shifted to start there
};

// Mirrors (X to -X, read from its new left end) when asked, then shifts X, each with a
// note naming what it did. A section that rises towards increasing X without a mirror
// gets a note saying that --reverse mirrors it.
void placeProfile(ProfileReading& reading, const std::string& fileName,
                  const PlacementOptions& options);

} // namespace vexa
