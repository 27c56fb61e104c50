// The display forms through which every shown, printed, reported or stored number
// goes, evaluated in double precision in exactly the written order.
#pragma once

#include <string>

namespace vexa {

// floorToWhole: the largest whole number not above x.
double floorToWhole(double x);
// floorToWhole(100 * (x + 0.005)) / 100.
double roundHundredths(double x);
// floorToWhole((100 * (x + 0.005)) / 100): kinetic energy percentiles and its deviation.
double roundWholeEnergy(double x);
// floorToWhole(x + 0.5).
double roundWhole(double x);
// The nearest whole number, a half to the even neighbour (2.5 gives 2, 3.5 gives 4).
double roundHalfEven(double x);

// Number texts. The value is rounded to the given number of significant digits
// (correctly, from its exact binary value); trailing zeros and a trailing point are
// dropped; "." is the decimal point; there is no thousands separator; no locale.
//
// Exponent form: when the rounded value is 1E+15 or more in magnitude (1E+07 for the
// 7-digit single forms, that is 10 to the number of significant digits) or below 1E-04,
// it is written as mantissa, "E", sign and at least two exponent digits: 1E+20, 1.5E-07,
// -2.5E+100. Between those bounds it is plain decimal notation. numericValue reads every
// form back. Zero (of either sign) is "0"; an infinity is "1E+999" or "-1E+999" (which
// numericValue reads back as the same infinity) and a NaN "NaN".

// Up to 15 significant digits, no trailing zeros, the zero before the point kept.
std::string numberText(double x);
// numberText with a blank before a number that is not negative and without the
// zero before the point of a number between -1 and 1.
std::string paddedNumberText(double x);
// The single-precision value with up to 7 significant digits, zero before the point
// kept: 1234.5678f gives 1234.568.
std::string singleText(float x);

// The number forms of the stored files: as numberText and singleText but without the
// zero before the point (.5, -.25).
std::string fileNumberText(double x);
std::string fileSingleText(float x);

// The general form behind all of the above.
std::string decimalText(double x, int significantDigits, bool zeroBeforePoint);

} // namespace vexa
