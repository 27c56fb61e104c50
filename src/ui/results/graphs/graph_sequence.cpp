// Next and Back of the graph pages, table by table.
#include "ui/results/graphs/graph_sequence.h"

namespace vexa {

namespace {
GraphTarget page(GraphId id)
{
    return {GraphStep::Page, id};
}
const GraphTarget cellEnd{GraphStep::CellEndTable, GraphId::BounceHeight};
const GraphTarget lastPoint{GraphStep::LastPointPage, GraphId::BounceHeight};
} // namespace

GraphId firstGraphPage(const PointsWithRocks& r)
{
    if (r[1])
        return GraphId::Bounce1;
    if (r[2])
        return GraphId::Bounce2;
    if (r[3])
        return GraphId::Bounce3;
    return GraphId::BounceHeight;
}

GraphTarget nextGraphPage(GraphId from, const PointsWithRocks& r)
{
    using G = GraphId;
    switch (from) {
    case G::Bounce1:
        return page(r[2] ? G::Bounce2 : r[3] ? G::Bounce3 : G::Velocity1);
    case G::Bounce2:
        return page(r[3] ? G::Bounce3 : r[1] ? G::Velocity1 : G::Velocity2);
    case G::Bounce3:
        return page(r[1] ? G::Velocity1 : r[2] ? G::Velocity2 : G::Velocity3);
    case G::Velocity1:
        return page(r[2] ? G::Velocity2 : r[3] ? G::Velocity3 : G::BounceHeight);
    case G::Velocity2:
        return page(r[3] ? G::Velocity3 : G::BounceHeight);
    case G::Velocity3:
        return page(G::BounceHeight);
    case G::BounceHeight:
        return page(G::Velocity);
    case G::Velocity:
        return cellEnd;
    }
    return cellEnd;
}

GraphTarget previousGraphPage(GraphId from, const PointsWithRocks& r)
{
    using G = GraphId;
    switch (from) {
    case G::Velocity:
        return page(G::BounceHeight);
    case G::BounceHeight:
        if (r[3])
            return page(G::Velocity3);
        if (r[2])
            return page(G::Velocity2);
        if (r[1])
            return page(G::Velocity1);
        return lastPoint; // no point has rocks: the no-data page
    case G::Velocity3:
        return page(r[2] ? G::Velocity2 : r[1] ? G::Velocity1 : G::Bounce3);
    case G::Velocity2:
        if (r[1])
            return page(G::Velocity1);
        return page(r[3] ? G::Bounce3 : G::Bounce2);
    case G::Velocity1:
        return page(r[3] ? G::Bounce3 : r[2] ? G::Bounce2 : G::Bounce1);
    case G::Bounce3:
        if (r[2])
            return page(G::Bounce2);
        return r[1] ? page(G::Bounce1) : lastPoint;
    case G::Bounce2:
        return r[1] ? page(G::Bounce1) : lastPoint;
    case G::Bounce1:
        return lastPoint;
    }
    return lastPoint;
}

} // namespace vexa
