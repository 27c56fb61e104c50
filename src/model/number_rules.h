// The one rule by which typed or stored text becomes a number, the entry rule and
// the small tests built on them that every screen, file and run shares.
#pragma once

#include <string_view>

namespace vexa {

// Leading number of the text: blanks skipped, optional sign, digits with at most one
// point, optional E/D exponent, blanks between digits skipped, &H/&O whole numbers;
// 0 when there is no leading number. Blanks are spaces and tabs. A number too large
// for a double reads as an infinity with its sign, one too small as 0.
double numericValue(std::string_view text);

// Acceptable entry: its number is greater than 0 (and finite), or its text is exactly "0".
bool isAcceptableEntry(std::string_view text);

// Analysis points 2 and 3 are absent when their text is empty or exactly "0".
bool isAbsentAnalysisPoint(std::string_view text);

// The single-precision value of a number (beginY, chart values). Beyond the float range
// it is an infinity with the number's sign, where a plain conversion would be undefined.
float toSinglePrecision(double value);

} // namespace vexa
