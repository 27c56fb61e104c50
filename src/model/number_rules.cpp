// The number reading rule and the entry rule built on it.
#include "model/number_rules.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vexa {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Walks the text, stepping over blanks, one significant character at a time.
class Scanner
{
  public:
    explicit Scanner(std::string_view text) : text_(text) { skipBlanks(); }
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void next()
    {
        ++pos_;
        skipBlanks();
    }

  private:
    void skipBlanks()
    {
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
    }
    std::string_view text_;
    size_t pos_ = 0;
};

int radixDigit(char c, int radix)
{
    int value = -1;
    if (isDigit(c))
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < radix ? value : -1;
}

double radixWholeNumber(Scanner& in, int radix)
{
    double value = 0;
    for (int d; (d = radixDigit(in.peek(), radix)) >= 0; in.next())
        value = value * radix + d;
    return value;
}

// The decimal text overflowed or underflowed a double: an infinity or a zero with
// its sign, decided by the power of ten of its leading digit.
double outOfRangeValue(const std::string& number)
{
    const bool negative = number[0] == '-';
    const size_t epos = number.find('e');
    const std::string_view mantissa = std::string_view(number).substr(0, epos);
    const size_t point = mantissa.find('.');
    const size_t firstNonZero = mantissa.find_first_of("123456789");
    if (firstNonZero == std::string_view::npos)
        return negative ? -0.0 : 0.0;
    const size_t intEnd = point == std::string_view::npos ? mantissa.size() : point;
    long long power = firstNonZero < intEnd ? static_cast<long long>(intEnd - firstNonZero) - 1
                                            : -static_cast<long long>(firstNonZero - intEnd);
    if (epos != std::string::npos) {
        const bool expNegative = number[epos + 1] == '-';
        long long exponent = 0;
        for (size_t i = epos + 1; i < number.size(); ++i)
            if (isDigit(number[i]) && exponent < 1'000'000'000)
                exponent = exponent * 10 + (number[i] - '0');
        power += expNegative ? -exponent : exponent;
    }
    const double magnitude = power < 0 ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -magnitude : magnitude;
}

} // namespace

double numericValue(std::string_view text)
{
    Scanner in(text);
    if (in.peek() == '&') {
        in.next();
        const char kind = in.peek();
        if (kind == 'H' || kind == 'h') {
            in.next();
            return radixWholeNumber(in, 16);
        }
        if (kind == 'O' || kind == 'o') {
            in.next();
            return radixWholeNumber(in, 8);
        }
        return 0;
    }

    // Gather the recognised characters without blanks, then convert them in one go so
    // that the result is the correctly rounded double of the decimal text.
    std::string number;
    if (in.peek() == '+' || in.peek() == '-') {
        if (in.peek() == '-')
            number += '-';
        in.next();
    }
    bool anyDigit = false;
    bool seenPoint = false;
    for (;; in.next()) {
        const char c = in.peek();
        if (isDigit(c)) {
            number += c;
            anyDigit = true;
        } else if (c == '.' && !seenPoint) {
            number += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0;

    const char e = in.peek();
    if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
        std::string exponent = "e";
        in.next();
        if (in.peek() == '+' || in.peek() == '-') {
            exponent += in.peek();
            in.next();
        }
        bool expDigit = false;
        for (; isDigit(in.peek()); in.next()) {
            exponent += in.peek();
            expDigit = true;
        }
        // A letter without digits ends the number before it.
        if (expDigit)
            number += exponent;
    }

    const char* first = number.data();
    const char* last = first + number.size();
    double value = 0;
    if (std::from_chars(first, last, value).ec == std::errc::result_out_of_range)
        return outOfRangeValue(number);
    return value;
}

bool isAcceptableEntry(std::string_view text)
{
    // An overflowing text reads as infinity, which no slope or run can use.
    const double value = numericValue(text);
    return text == "0" || (value > 0 && std::isfinite(value));
}

bool isAbsentAnalysisPoint(std::string_view text)
{
    return text.empty() || text == "0";
}

float toSinglePrecision(double value)
{
    constexpr float largest = std::numeric_limits<float>::max();
    if (std::fabs(value) > largest)
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

} // namespace vexa
