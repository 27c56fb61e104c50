// The two readers of input data files: the current layout and the older legacy layout.
// Both fill the header texts and cellTexts unconverted; checking is left to the
// preview screens. On failure what was filled before the failing line stays.
#pragma once

#include "io/file_errors.h"
#include "io/line_reader.h"
#include "model/slope_project.h"

#include <string>
#include <string_view>

namespace vexa {

// The largest room the readers make for cellTexts; a file claiming more cells than
// this fails as an error in the file (it could not have been written by the system,
// whose cells field takes three digits).
inline constexpr int kMaxCellTextRows = 10000;

// The most bytes a cell line can take in a file of the system's: seven numbers of at
// most 15 digits in their written form, with room to spare for a hand-edited one.
inline constexpr size_t kMaxCellLineBytes = 4096;

// Where a reader stopped on a failure in the file's content: the line (from 1) and
// what was expected there, for the message to say after its own text.
struct InputReadStop
{
    int line = 0; // 0: no place known (the file could not be read at all)
    std::string expected;
};

// "Reading stopped at line 3, where cell 2 was expected: seven numbers separated by
// commas."; empty when no place is known.
std::string readStopText(const InputReadStop& stop);

// Current layout. Fills all eight header texts (units unchecked, remarks with
// their commas and quotes) and cellTexts: room for the number of cells plus one row,
// each cell line split at its first six commas. Failures: ReadPastEnd for an empty
// file, BadFormat for a line without enough fields or more lines than the room, and for
// a file longer than its number of cells allows (the reader stops there).
FileOutcome readCurrentInputFile(LineReader& in, SlopeProject& project,
                                 InputReadStop* stop = nullptr);
FileOutcome readCurrentInputFile(std::string_view bytes, SlopeProject& project);

// Legacy layout. Fills the number of cells, analysis point 1 and the starting zone
// from line 1, the units and remarks from its quoted lines and cellTexts from its cell
// lines; analysis points 2 and 3 are left as they are. Every failure in the file's
// content is LegacyIncompatible; a file longer than its number of cells allows is
// BadFormat, as for the current layout.
FileOutcome readLegacyInputFile(LineReader& in, SlopeProject& project,
                                InputReadStop* stop = nullptr);
FileOutcome readLegacyInputFile(std::string_view bytes, SlopeProject& project);

} // namespace vexa
