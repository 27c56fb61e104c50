// A slope section drawn in CAD: every LWPOLYLINE, POLYLINE, LINE and ARC of a DXF
// drawing (or those on chosen layers) joined end to end into one line, each cell on
// the material its layer names, arcs made into short segments, in the chosen length
// unit.
#pragma once

#include "import/profile_points.h"
#include "io/line_reader.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

struct DxfSectionOptions
{
    // Layer names or patterns (* and ?, ignoring case); empty: every layer.
    std::vector<std::string> layers;
    // The most two ends may lie apart and still be joined, in the chosen length unit.
    double gap = 0.01;
    // The most an arc may stand off the segments that replace it, in the same unit.
    double arcSag = 0.1;
    // "U.S." or "Metric"; empty: the drawing's units decide, else U.S.
    std::string units;
};

// The section and the notes of how it was made: pieces joined and left out (and why),
// arcs made into segments, the drawing's units converted. unitSystem tells the
// unit system the coordinates are in when the drawing decided it.
struct DxfSection
{
    ProfileReading reading;
    std::string unitSystem; // empty: not decided by the drawing
};

DxfSection readDxfProfile(LineReader& lines, const std::string& fileName,
                          const DxfSectionOptions& options);
DxfSection readDxfProfile(std::string_view bytes, const std::string& fileName,
                          const DxfSectionOptions& options);

// Whether name matches the pattern: * any run of characters, ? any one; ASCII case
// ignored.
bool layerMatches(std::string_view pattern, std::string_view name);

} // namespace vexa
