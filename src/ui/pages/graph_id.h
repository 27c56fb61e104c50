// The graph pages by name, without their widgets: what the page order needs.
#pragma once

namespace vexa {

// Which graph page, in the order of the graph sequence.
enum class GraphId {
    Bounce1,
    Bounce2,
    Bounce3,
    Velocity1,
    Velocity2,
    Velocity3,
    BounceHeight,
    Velocity
};
inline constexpr int kGraphPageCount = 8;

} // namespace vexa
