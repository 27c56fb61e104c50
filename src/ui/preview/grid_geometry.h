// The pixel geometry of preview part B's cell grid.
#pragma once

#include <array>

namespace vexa {

struct GridGeometry
{
    int gridWidth = 0;
    std::array<int, 9> column{}; // boundaries 0..8
    int rows = 0;                // N
    int rowBoundary(int index) const { return 20 * index; }
    int childWidth() const { return column[8] + 5; }
    int childHeight() const { return rowBoundary(rows) + 1; }
    int windowHeight() const { return rowBoundary(rows < 12 ? rows : 12) + 5; }
};

// Boundary i+1 is boundary i plus gridWidth / 8.1, taken to the nearest integer at
// each step (a half to the even neighbour, as the original arithmetic rounds).
GridGeometry gridGeometry(int headingWidth, int rows);

} // namespace vexa
