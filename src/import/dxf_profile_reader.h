// A slope section drawn in CAD: the vertices of the first LWPOLYLINE or POLYLINE of a
// DXF file (or the first on a named layer), in drawing units.
#pragma once

#include "import/profile_points.h"

#include <string>
#include <string_view>

namespace vexa {

// layer: empty for the first polyline of the drawing; otherwise the first one on that
// layer (ignoring case). Polylines inside block definitions are not part of the
// drawing and are passed over. A closed polyline is refused (a profile is an open
// line); an arc segment (bulge) is taken as its chord, with a note. Only ASCII DXF.
ProfileReading readDxfProfile(std::string_view bytes, const std::string& fileName,
                              const std::string& layer);

} // namespace vexa
