// Shape code of a shape text.
#include "model/run_settings.h"

namespace vexa {

ShapeCode shapeCodeOf(std::string_view shapeText)
{
    // Each in its own test, in this order; the last match wins, as only one can.
    ShapeCode code = ShapeNone;
    if (shapeText == kShapeDiscoidal)
        code = ShapeDiscoidal;
    if (shapeText == kShapeCylindrical)
        code = ShapeCylindrical;
    if (shapeText == kShapeSpherical)
        code = ShapeSpherical;
    return code;
}

} // namespace vexa
