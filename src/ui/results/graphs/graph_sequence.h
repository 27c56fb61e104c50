// The order of the graph pages: where Next and Back lead, leaving out the pages of
// analysis points that no rock passed.
#pragma once

#include "ui/pages/graph_id.h"

#include <array>

namespace vexa {

// rocks[k]: analysis point k (1..3) is present and its count is not 0; [0] unused.
using PointsWithRocks = std::array<bool, 4>;

enum class GraphStep { Page, CellEndTable, LastPointPage };
struct GraphTarget
{
    GraphStep step = GraphStep::Page;
    GraphId page = GraphId::BounceHeight;
    friend bool operator==(const GraphTarget&, const GraphTarget&) = default;
};

// The first graph page: the bounce distribution of the first point with rocks, else
// the bounce height graph.
GraphId firstGraphPage(const PointsWithRocks& rocks);
GraphTarget nextGraphPage(GraphId from, const PointsWithRocks& rocks);
GraphTarget previousGraphPage(GraphId from, const PointsWithRocks& rocks);

} // namespace vexa
