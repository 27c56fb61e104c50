// Cutting a profile along a line in plan: points at a regular spacing along it, their
// elevations from the terrain, turned so that the profile runs downhill. Free of GDAL:
// the terrain is any function of a plan position.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vexa::profiles {

struct PlanPoint
{
    double x = 0; // easting
    double y = 0; // northing
};

struct CutPoint
{
    PlanPoint at;
    double chainage = 0; // the distance along the line from the profile's top
    double elevation = 0;
};

struct Cut
{
    std::vector<CutPoint> points;
    bool reversed = false; // the line was drawn uphill
    std::string error;     // empty: cut
};

// The elevation at a plan position, or nothing off the terrain or where it has no value.
using Terrain = std::function<std::optional<double>(PlanPoint)>;

// Samples every spacing along the line from its first vertex, every vertex too, and its
// last; then, when the line ends higher than it began, reverses it so that chainage 0
// is the top.
Cut cutProfile(const std::vector<PlanPoint>& line, double spacing, const Terrain& terrain);

} // namespace vexa::profiles
