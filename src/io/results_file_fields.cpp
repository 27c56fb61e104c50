// Field forms of the results file.
#include "io/results_file_fields.h"

namespace vexa {

namespace {

// Turns texts into quoted fields and lines back into fields, and judges by syntax whether a bare
// field is a number. The functions share no state. In reading a line of several fields,
// splitResultsFields runs first and marks which fields were quoted, then isNumberField is asked
// about the bare ones, whose blanks are still in place. A line holding one text goes through
// singleTextField instead, which looks at the two end characters alone.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isRadixDigit(char c, bool hex)
{
    if (hex)
        return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    return c >= '0' && c <= '7';
}

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::string quotedField(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The CR is dropped and the LF after it becomes the blank, so a, CR, LF, b gives "a b"
        // with one blank; a lone CR is replaced itself.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // CR LF is one line break
        out += (c == '\r' || c == '\n') ? ' ' : c;
    }
    out += '"';
    return out;
}

bool splitResultsFields(std::string_view line, std::vector<ResultsField>& fields)
{
    fields.clear();
    size_t pos = 0;
    for (;;) {
        ResultsField field;
        const size_t start = pos;
        if (pos < line.size() && line[pos] == '"') {
            const size_t close = line.find('"', pos + 1);
            if (close == std::string_view::npos)
                return false;
            field.text.assign(line.substr(pos + 1, close - pos - 1));
            field.quoted = true;
            pos = close + 1;
            // A closing quote must be followed by a comma or the end of the line, so a doubled
            // quote inside a field is refused.
            if (pos < line.size() && line[pos] != ',')
                return false;
        } else {
            pos = line.find(',', pos);
            if (pos == std::string_view::npos)
                pos = line.size();
            field.text.assign(line.substr(start, pos - start));
            if (field.text.find('"') != std::string::npos)
                return false;
        }
        fields.push_back(std::move(field));
        // A comma at the very end leads to one more pass: "1," gives two fields, the second empty.
        // An empty line gives one empty bare field.
        if (pos >= line.size())
            return true;
        ++pos; // the comma
    }
}

bool singleTextField(std::string_view line, std::string& text)
{
    if (line.size() < 2 || line.front() != '"' || line.back() != '"')
        return false;
    text.assign(line.substr(1, line.size() - 2));
    return true;
}

bool isNumberField(std::string_view field)
{
    std::string_view s = trimBlanks(field);
    if (s.empty())
        return true;
    size_t i = 0;
    // At least one digit must follow the prefix; a bare "&H" falls through to the decimal rules
    // and fails there.
    if (s.size() >= 3 && s[0] == '&' &&
        (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const bool hex = s[1] == 'H' || s[1] == 'h';
        for (i = 2; i < s.size(); ++i) {
            if (!isRadixDigit(s[i], hex))
                return false;
        }
        return true;
    }
    if (s[i] == '+' || s[i] == '-')
        ++i;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "-" do
    // not.
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t exponentDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    return i == s.size();
}

} // namespace vexa
