// The two readers of input data files: the current layout and the older legacy layout.
// Both fill the header texts and cellTexts unconverted; checking is left to the
// preview screens. On failure what was filled before the failing line stays.
#pragma once

#include "io/file_errors.h"
#include "model/slope_project.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// The largest room the readers make for cellTexts; a file claiming more cells than
// this fails as an error in the file (it could not have been written by the system,
// whose cells field takes three digits).
inline constexpr int kMaxCellTextRows = 10000;

// The file's lines: each ends at LF, one CR before the LF is dropped; a last line
// without an ending still counts, and nothing after the last ending is a line.
std::vector<std::string_view> splitLines(std::string_view bytes);

// Current layout. Fills all eight header texts (units unchecked, remarks with
// their commas and quotes) and cellTexts: room for the number of cells plus one row,
// each cell line split at its first six commas. Failures: ReadPastEnd for an empty
// file, BadFormat for a line without enough fields or more lines than the room.
FileOutcome readCurrentInputFile(std::string_view bytes, SlopeProject& project);

// Legacy layout. Fills the number of cells, analysis point 1 and the starting zone
// from line 1, the units and remarks from its quoted lines and cellTexts from its cell
// lines; analysis points 2 and 3 are left as they are. Every failure is
// LegacyIncompatible.
FileOutcome readLegacyInputFile(std::string_view bytes, SlopeProject& project);

} // namespace vexa
