// Surveyed points as CSV: "x,y" or "x,y,material" per line, comma or semicolon
// separated, dot decimal, an optional header row first.
#pragma once

#include "import/profile_points.h"

#include <string>
#include <string_view>

namespace vexa {

// fileName only names the file in refusals. Blank lines are skipped; the first line
// that is not blank is a header row when its first field is not a number. Every other
// line needs two or three fields, X and Y numbers (finite). Order and repeats are left
// to cleanProfile.
ProfileReading readCsvProfile(std::string_view bytes, const std::string& fileName);

} // namespace vexa
