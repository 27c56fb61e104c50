// Fields, strict numbers and refusal texts of the import's CSV files.
#include "import/csv_fields.h"

#include "io/line_reader.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vexa {

namespace {

// Splits CSV text into trimmed fields, reads numbers strictly and words the refusals. csvLines()
// drops blank lines but keeps the file's own line numbers, and passes each other line to
// csvFields(). strictNumber() sorts a field into an outcome, numberFieldProblem() puts a bad
// outcome into words, and atLine() or refusalAt() sets the file and place before them. A carriage
// return counts as blank, so lines ending in CR LF read like the others.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Returns a view into the same text, so the result is valid only as long as the caller's bytes
// are.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Changes A to Z only and ignores the locale, so bytes of UTF-8 letters pass through as they are.
char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A number out of the double range is tiny when its exponent is negative, or when it
// has none and its magnitude starts below 1 ("0.000...1").
bool isUnderflow(std::string_view digits)
{
    // With an exponent its sign alone decides: "1e-400" is tiny, "1e400" is not.
    if (const size_t e = digits.find_first_of("eE"); e != std::string_view::npos)
        return e + 1 < digits.size() && digits[e + 1] == '-';
    if (!digits.empty() && digits.front() == '-')
        digits.remove_prefix(1);
    return !digits.empty() && (digits.front() == '.' ||
                               (digits.front() == '0' && digits.size() > 1 && digits[1] == '.'));
}

} // namespace

// A line always gives at least one field, and a separator at its end gives an empty last one:
// "1,2," has three fields.
std::vector<std::string> csvFields(std::string_view line)
{
    // One semicolon anywhere makes it the separator, so the commas can be decimal commas: "1,5;2"
    // gives "1,5" and "2".
    const char separator = line.find(';') != std::string_view::npos ? ';' : ',';
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t end = line.find(separator, start);
        // On the last field end is npos; the count is then far too large and substr cuts it at the
        // end of the line.
        std::string_view field = trimmed(line.substr(start, end - start));
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
            field = trimmed(field.substr(1, field.size() - 2));
        fields.emplace_back(field);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return fields;
}

bool isBlankLine(std::string_view line)
{
    return trimmed(line).empty();
}

std::vector<CsvLine> csvLines(std::string_view bytes)
{
    std::vector<CsvLine> csv;
    // Spreadsheets put a byte order mark before UTF-8 text; left on, it would turn a
    // first point into a header row.
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    LineReader reader(bytes);
    reader.setBudget(bytes.size());
    std::string_view line;
    // The number goes up for blank lines too, so a message names the line an editor shows.
    for (size_t number = 1; reader.next(line) == LineReader::Read::Line; ++number)
        if (!isBlankLine(line))
            csv.push_back({number, csvFields(line)});
    return csv;
}

std::string fieldCountProblem(const std::string& expected, size_t count)
{
    return "expected " + expected + ", found " + std::to_string(count) + " field" +
           (count == 1 ? "" : "s");
}

// Sets value only when the outcome is Number; on a refusal the caller's value stays as it was.
NumberField strictNumber(std::string_view field, double& value)
{
    std::string_view digits = field;
    // from_chars takes a minus sign but not a plus sign.
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '+')
        return NumberField::NotANumber;
    const bool startsLikeANumber = (digits.front() >= '0' && digits.front() <= '9') ||
                                   digits.front() == '.' || digits.front() == '-';
    double parsed = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, parsed);
    // from_chars leaves parsed unchanged when out of range, so the text has to tell which end was
    // passed: "1e-400" becomes 0 and "1e400" is refused as not finite.
    if (ec == std::errc::result_out_of_range && ptr == end && startsLikeANumber) {
        // Far below the smallest double is as good as zero; above the largest is not.
        if (isUnderflow(digits))
            return (value = 0.0), NumberField::Number;
        return NumberField::NotFinite;
    }
    // The whole field must be used up, so "12abc" is refused instead of being read as 12.
    if (ec != std::errc() || ptr != end)
        return NumberField::NotANumber;
    // from_chars also accepts words such as "inf" and "nan", which get past the check above.
    if (!std::isfinite(parsed))
        return NumberField::NotFinite;
    // Minus zero equals 0 and is stored as plain 0, so "-0" leaves no sign behind.
    value = parsed == 0 ? 0.0 : parsed;
    return NumberField::Number;
}

// Expects a refused outcome; anything other than NotFinite is worded as missing or not a number.
std::string numberFieldProblem(NumberField outcome, const std::string& what, std::string_view field)
{
    if (outcome == NumberField::NotFinite)
        return what + " is not a finite number: '" + std::string(field) + "'";
    if (field.empty())
        return what + " is missing";
    return what + " is not a number: '" + std::string(field) + "'";
}

std::string refusalAt(const std::string& fileName, const std::string& where,
                      const std::string& reason)
{
    return fileName + ", " + where + ": " + reason;
}

std::string atLine(const std::string& fileName, size_t lineNumber, const std::string& reason)
{
    return refusalAt(fileName, "line " + std::to_string(lineNumber), reason);
}

// Compares without regard to ASCII case, so "Slope" matches "SLOPE".
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

} // namespace vexa
