// The parts of an ASCII DXF drawing a slope section is drawn with, read group by group
// in one pass that holds no more of the file than a line: the drawing's units, and
// every LWPOLYLINE, POLYLINE, LINE and ARC of its ENTITIES section. The pass also
// refuses a file that lies about itself: a vertex count that disagrees with the
// vertices, a file cut short (no EOF, a section without ENDSEC, a POLYLINE without
// SEQEND), a group that is not one.
#pragma once

#include "io/line_reader.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace vexa {

struct DxfVertex
{
    double x = 0;
    double y = 0;
    // The arc of the segment that starts here: the tangent of a quarter of its angle,
    // positive counter-clockwise; 0: a straight segment.
    double bulge = 0;
    std::uint32_t layer = 0; // the VERTEX entity's own layer (a POLYLINE's); else the piece's
};

struct DxfPiece
{
    enum class Kind { LwPolyline, Polyline, Line, Arc };
    Kind kind = Kind::LwPolyline;
    std::uint32_t layer = 0;
    std::string handle;
    int flags = 0;
    std::size_t firstVertex = 0; // into DxfDrawing::vertices
    std::size_t vertexCount = 0;
    std::size_t line = 0; // where the entity begins in the file
};

struct DxfDrawing
{
    int insunits = -1; // the header's $INSUNITS; -1: not given
    std::vector<std::string> layers;
    std::vector<DxfPiece> pieces;
    std::vector<DxfVertex> vertices;
    std::string error; // empty: read
    bool ok() const { return error.empty(); }

    // "LWPOLYLINE (layer "GROUND", handle 2F)"
    std::string nameOf(const DxfPiece& piece) const;
    std::uint32_t layerIndex(const std::string& name);

  private:
    std::unordered_map<std::string, std::uint32_t> layerIndices_;
};

// The longest line a DXF file may hold (the longest string a group carries).
inline constexpr std::size_t kLongestDxfLine = 2049;

// lines gives the file's lines (from memory or an opened file); fileName only names it
// in refusals. Entities inside block definitions are not part of the drawing and are
// passed over.
DxfDrawing readDxfDrawing(LineReader& lines, const std::string& fileName);

} // namespace vexa
