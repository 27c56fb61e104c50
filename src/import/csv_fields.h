// What the two CSV files of a profile import share: fields of a line, strict numbers
// and the place names of refusals.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// The fields of one line: split at semicolons when the line holds one (the list
// separator of decimal-comma desktops), otherwise at commas; each field trimmed of
// blanks and of one pair of enclosing double quotes.
std::vector<std::string> csvFields(std::string_view line);

// A line with nothing but blanks.
bool isBlankLine(std::string_view line);

// The lines of a CSV file that are not blank, as fields, with their line numbers
// (from 1). A UTF-8 byte order mark at the start is skipped.
struct CsvLine
{
    size_t number = 0;
    std::vector<std::string> fields;
};
std::vector<CsvLine> csvLines(std::string_view bytes);

// "expected EXPECTED, found N fields"
std::string fieldCountProblem(const std::string& expected, size_t count);

enum class NumberField { Number, NotANumber, NotFinite };

// The whole field as a number with "." as the decimal point (an optional sign, digits,
// an exponent): "12abc", "1,5" and an empty field are not numbers; NaN, infinities and
// numbers beyond the double range are not finite. A zero of either sign gives +0.
NumberField strictNumber(std::string_view field, double& value);

// The refusal of one field, naming what it is: "X is not a number: 'abc'".
std::string numberFieldProblem(NumberField outcome, const std::string& what,
                               std::string_view field);

// "FILE, WHERE: reason", where WHERE names the line or entity.
std::string refusalAt(const std::string& fileName, const std::string& where,
                      const std::string& reason);
// "FILE, line N: reason"
std::string atLine(const std::string& fileName, size_t lineNumber, const std::string& reason);

// Case-insensitive (ASCII) equality of names, for materials and layers.
bool sameName(std::string_view a, std::string_view b);

} // namespace vexa
