// Sampling a line's elevations.
#include "profile_cutting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vexa::profiles {

namespace {

std::string planText(PlanPoint p)
{
    char text[80];
    std::snprintf(text, sizeof text, "(%.3f, %.3f)", p.x, p.y);
    return text;
}

} // namespace

Cut cutProfile(const std::vector<PlanPoint>& line, double spacing, const Terrain& terrain)
{
    Cut cut;
    if (line.size() < 2) {
        cut.error = "has fewer than two vertices";
        return cut;
    }
    // Stations every spacing from the start, and every vertex; none within a hundredth of
    // the spacing before a vertex, which would make a cell of almost no width.
    std::vector<std::pair<PlanPoint, double>> stations{{line[0], 0}}; // position, distance
    double along = 0;
    double next = spacing;
    for (size_t k = 0; k + 1 < line.size(); ++k) {
        const PlanPoint a = line[k], b = line[k + 1];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length == 0)
            continue;
        for (; next < along + length - 0.01 * spacing; next += spacing) {
            const double t = (next - along) / length;
            stations.push_back({{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}, next});
        }
        along += length;
        while (next <= along + 0.01 * spacing)
            next += spacing;
        stations.push_back({b, along});
    }
    for (const auto& [at, distance] : stations) {
        const std::optional<double> z = terrain(at);
        if (!z) {
            cut.error = "leaves the terrain or meets a cell without a value at " + planText(at) +
                        ", " + std::to_string(distance) + " along the line";
            cut.points.clear();
            return cut;
        }
        cut.points.push_back({at, distance, *z});
    }
    if (cut.points.back().elevation > cut.points.front().elevation) {
        cut.reversed = true;
        std::reverse(cut.points.begin(), cut.points.end());
        for (CutPoint& p : cut.points)
            p.chainage = along - p.chainage;
    }
    return cut;
}

} // namespace vexa::profiles
