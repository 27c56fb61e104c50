// Douglas-Peucker on the points of a profile, between material changes.
#include "import/profile_simplify.h"

#include "model/display_forms.h"

#include <cmath>
#include <utility>
#include <vector>

namespace vexa {

double distanceToSegment(const ProfilePoint& p, const ProfilePoint& a, const ProfilePoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

void simplifyProfile(ProfileReading& reading, const std::string& fileName, double tolerance)
{
    std::vector<ProfilePoint>& points = reading.points;
    const size_t n = points.size();
    if (n < 3)
        return;
    std::vector<bool> keep(n, false);
    keep[0] = keep[n - 1] = true;
    // A cell's material is its first point's: a change is a point to keep.
    for (size_t k = 1; k + 1 < n; ++k)
        if (points[k].material != points[k - 1].material)
            keep[k] = true;
    std::vector<std::pair<size_t, size_t>> spans;
    for (size_t from = 0, k = 1; k < n; ++k)
        if (keep[k]) {
            spans.emplace_back(from, k);
            from = k;
        }
    while (!spans.empty()) {
        const auto [a, b] = spans.back();
        spans.pop_back();
        double farthest = -1;
        size_t at = a;
        for (size_t k = a + 1; k < b; ++k) {
            const double d = distanceToSegment(points[k], points[a], points[b]);
            if (d > farthest) {
                farthest = d;
                at = k;
            }
        }
        if (farthest > tolerance) {
            keep[at] = true;
            spans.emplace_back(a, at);
            spans.emplace_back(at, b);
        }
    }
    // The largest deviation: each dropped point against the kept segment over it.
    double largest = 0;
    ProfilePoint worst = points[0];
    size_t last = 0;
    for (size_t k = 1; k < n; ++k) {
        if (!keep[k])
            continue;
        for (size_t j = last + 1; j < k; ++j)
            if (const double d = distanceToSegment(points[j], points[last], points[k]);
                d > largest) {
                largest = d;
                worst = points[j];
            }
        last = k;
    }
    size_t kept = 0;
    for (size_t k = 0; k < n; ++k)
        if (keep[k])
            points[kept++] = points[k];
    points.resize(kept);
    std::string note = fileName + ": simplified within " + numberText(tolerance) + ": " +
                       std::to_string(n - 1) + " cells before, " + std::to_string(kept - 1) +
                       " after; the largest deviation is " + numberText(largest);
    if (largest > 0)
        note += ", at " + reading.whereOf(worst) + " (" + numberText(worst.x) + ", " +
                numberText(worst.y) + ")";
    reading.notes.add(note);
}

} // namespace vexa
