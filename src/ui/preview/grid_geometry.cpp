// Column and row boundaries of the cell grid.
#include "ui/preview/grid_geometry.h"

#include <cmath>

namespace vexa {

GridGeometry gridGeometry(int headingWidth, int rows)
{
    GridGeometry g;
    g.gridWidth = headingWidth + 5;
    g.rows = rows;
    for (int i = 0; i < 8; ++i)
        g.column[i + 1] = static_cast<int>(std::nearbyint(g.column[i] + g.gridWidth / 8.1));
    return g;
}

} // namespace vexa
