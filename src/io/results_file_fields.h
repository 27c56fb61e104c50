// The field forms of the results file: writing texts, numbers and the absent marker,
// splitting a line into fields and telling whether a field is a number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// Written in place of the X of an analysis point that does not exist.
inline constexpr std::string_view kAbsentMarker = "#FALSE#";

// A text between double quotes, unescaped. A line break would split the record, so
// each line break (CR LF, CR or LF) becomes one blank.
std::string quotedField(std::string_view text);

struct ResultsField
{
    std::string text;
    bool quoted = false;
};

// Splits at the commas outside double quotes; a quoted field is what lies between its
// quotes. False for a field with anything outside its quotes or an unclosed quote.
bool splitResultsFields(std::string_view line, std::vector<ResultsField>& fields);

// A line that holds one text: everything between its first and its last character,
// which must both be double quotes. False otherwise.
bool singleTextField(std::string_view line, std::string& text);

// A number field: blanks, then a decimal number with optional sign, point and E or D
// exponent, or an &H / &O whole number, then blanks. The empty field reads as 0.
bool isNumberField(std::string_view field);

} // namespace vexa
