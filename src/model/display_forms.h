// The display forms through which every shown, printed, reported or stored number
// goes, evaluated in double precision in exactly the written order.
#pragma once

#include <string>

namespace vexa {

// Int: the largest whole number not above x.
double Int(double x);
// Int(100 * (x + 0.005)) / 100.
double RoundHundredths(double x);
// Int((100 * (x + 0.005)) / 100): kinetic energy percentiles and its deviation.
double RoundWholeEnergy(double x);
// Int(x + 0.5).
double RoundWhole(double x);

// Up to 15 significant digits, no trailing zeros, the zero before the point kept.
std::string NumberText(double x);
// NumberText with a blank before a number that is not negative and without the
// zero before the point of a number between -1 and 1.
std::string PaddedNumberText(double x);

} // namespace vexa
