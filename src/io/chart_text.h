// A graph's data as tab-separated text, for pasting into a spreadsheet as numbers.
#pragma once

#include "model/run_results.h"

#include <string>

namespace vexa {

// A heading line with the bottom and left titles, then one line per labelled point:
// the label without its padding blank and the value in its shortest round-trip form.
// Lines end with "\n". A point without a label (the spare second point of a one-class
// distribution) is no data and is left out.
std::string chartTabSeparatedText(const ChartData& chart);

} // namespace vexa
