// The PDF page of a calibration: the observed against the simulated runout curves and
// the fitted values with the distance, as texts and numbers the report lays out.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vexa {

// A curve of the share of rocks at rest (0 to 1) against X.
struct RunoutCurve
{
    std::string name;
    std::vector<std::pair<double, double>> points; // (x, share), x rising
    bool marked = false;                           // points seen one by one: drawn with marks
};

struct CalibrationReport
{
    std::string designName;   // the calibration's design file, as the footer names it
    std::string lengthUnit;   // "ft" or "m"
    RunoutCurve simulated;    // the best run's
    std::vector<RunoutCurve> observed;
    // label: value lines under the chart (observations, kinds, distance and its parts).
    std::vector<std::pair<std::string, std::string>> facts;
    std::vector<std::string> header; // parameter, start, fitted, range, bounds
    std::vector<std::vector<std::string>> rows;
};

} // namespace vexa
