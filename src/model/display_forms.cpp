// The rounding forms and the number texts of every screen, page, report and file.
#include "model/display_forms.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vexa {

double floorToWhole(double x)
{
    return std::floor(x);
}

double roundHundredths(double x)
{
    const double shifted = x + 0.005;
    const double scaled = 100 * shifted;
    return floorToWhole(scaled) / 100;
}

double roundWholeEnergy(double x)
{
    const double shifted = x + 0.005;
    const double scaled = 100 * shifted;
    return floorToWhole(scaled / 100);
}

double roundWhole(double x)
{
    return floorToWhole(x + 0.5);
}

double roundHalfEven(double x)
{
    if (!std::isfinite(x))
        return x;
    const double below = std::floor(x);
    const double fraction = x - below; // exact for every double
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::string decimalText(double x, int significantDigits, bool zeroBeforePoint)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-1E+999" : "1E+999";
    if (x == 0)
        return "0";
    if (significantDigits < 1)
        significantDigits = 1;
    if (significantDigits > 17)
        significantDigits = 17;

    // Scientific form rounded to the digits asked for: "d.ddde+XX".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string_view scientific(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t epos = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, epos))
        if (c != '.')
            digits += c;
    const int exponent = std::atoi(std::string(scientific.substr(epos + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = x < 0 ? "-" : "";
    if (exponent >= significantDigits || exponent < -4) {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            text += '0';
        text += std::to_string(magnitude);
        return text;
    }
    if (exponent >= 0) {
        const size_t wholeDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= wholeDigits) {
            text += digits;
            text.append(wholeDigits - digits.size(), '0');
        } else {
            text.append(digits, 0, wholeDigits);
            text += '.';
            text.append(digits, wholeDigits);
        }
        return text;
    }
    if (zeroBeforePoint)
        text += '0';
    text += '.';
    text.append(static_cast<size_t>(-exponent - 1), '0');
    text += digits;
    return text;
}

std::string numberText(double x)
{
    return decimalText(x, 15, true);
}

std::string paddedNumberText(double x)
{
    const std::string text = decimalText(x, 15, false);
    return x < 0 ? text : " " + text;
}

std::string singleText(float x)
{
    return decimalText(x, 7, true);
}

std::string fileNumberText(double x)
{
    return decimalText(x, 15, false);
}

std::string fileSingleText(float x)
{
    return decimalText(x, 7, false);
}

} // namespace vexa
