// The number reading rule on any text, and the display forms on the number it gives:
// never a NaN from a text, and every stored form reads back as the number written.
#include "model/display_forms.h"
#include "model/number_rules.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace vexa;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Relative closeness for the 15- and 7-digit forms.
bool near(double read, double written, double relative)
{
    return std::fabs(read - written) <= relative * std::fabs(written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double x = numericValue(text);
    require(!std::isnan(x));
    (void)isAcceptableEntry(text);
    (void)isAbsentAnalysisPoint(text);

    for (const std::string& shown :
         {numberText(x), paddedNumberText(x), fileNumberText(x), singleText(static_cast<float>(x)),
          fileSingleText(static_cast<float>(x))})
        require(!shown.empty() && shown.find(',') == std::string::npos);
    (void)roundHundredths(x);
    (void)roundWholeEnergy(x);
    (void)roundWhole(x);
    (void)roundHalfEven(x);

    // Far from the ends of the double range, so that rounding to fewer digits cannot
    // step past them.
    const double magnitude = std::fabs(x);
    if (magnitude >= 1e-300 && magnitude <= 1e300) {
        require(numericValue(decimalText(x, 17, false)) == x);
        require(near(numericValue(fileNumberText(x)), x, 1e-14));
        require(near(numericValue(paddedNumberText(x)), x, 1e-14));
    }
    const float single = static_cast<float>(x);
    if (std::fabs(single) >= 1e-30f && std::fabs(single) <= 1e30f)
        require(near(numericValue(fileSingleText(single)), single, 1e-6));
    return 0;
}
