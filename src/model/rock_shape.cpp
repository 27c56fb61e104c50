// The rock shapes' texts and the shape of a text.
#include "model/rock_shape.h"

namespace vexa {

std::string_view shapeText(RockShape shape)
{
    switch (shape) {
    case RockShape::Discoidal:
        return kShapeDiscoidal;
    case RockShape::Cylindrical:
        return kShapeCylindrical;
    case RockShape::Spherical:
        return kShapeSpherical;
    case RockShape::None:
        break;
    }
    return {};
}

RockShape rockShapeOf(std::string_view text)
{
    // Each in its own test, in this order; the last match wins, as only one can.
    RockShape shape = RockShape::None;
    if (text == kShapeDiscoidal)
        shape = RockShape::Discoidal;
    if (text == kShapeCylindrical)
        shape = RockShape::Cylindrical;
    if (text == kShapeSpherical)
        shape = RockShape::Spherical;
    return shape;
}

} // namespace vexa
