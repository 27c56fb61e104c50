// Reversing points with the materials of their cells.
#include "import/profile_reverse.h"

#include <algorithm>

namespace vexa {

void reversePoints(std::vector<ProfilePoint>& points)
{
    if (points.empty())
        return;
    // Cell k runs from point k to k + 1; after the reversal it begins at the point that
    // was k + 1.
    for (size_t k = points.size() - 1; k > 0; --k) {
        points[k].material = points[k - 1].material;
        points[k].materialAt = points[k - 1].materialAt;
    }
    points[0].material = 0;
    points[0].materialAt = 0;
    std::reverse(points.begin(), points.end());
}

} // namespace vexa
