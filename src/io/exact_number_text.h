// Numbers for spreadsheets and scripts: the shortest text that reads back as the very
// same double or float, a dot as the decimal mark, no locale.
#pragma once

#include <string>

namespace vexa {

// "0.1", "1e+20", "-2.5"; a non-finite value (which a completed run never holds) is
// "inf", "-inf" or "nan".
std::string exactNumberText(double x);
std::string exactNumberText(float x);

} // namespace vexa
