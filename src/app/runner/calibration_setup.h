// A calibration's own table in a design file: what was seen, what to fit, how to search
// and where the outputs go. The rest of the file ([slope], [run]) is the run fitted.
//
//   [calibration]
//   observations = "stops.csv"        # calibration_observations.h
//   distance = "wasserstein"          # or "cramer-von-mises", for the stop positions
//   method = "bobyqa"                 # or "nelder-mead"
//   evaluations = 200                 # at most, for the search
//   margin = 1                        # ranges: see CalibrationOutcome::freshDistance
//   stop-weight = 1, share-weight = 1, point-weight = 1
//   calibrated-design = "fitted.toml" # defaults: NAME-calibrated.toml, .dat, NAME-runout.png
//   calibrated-input = "fitted.dat"
//   chart = "runout.png"
//   pdf = "calibration.pdf"          # the PDF report, only when named (or --pdf FILE)
//   [calibration.groups]
//   bench = [3, 4, 5]
//   [[calibration.parameter]]
//   coefficient = "normal"            # or "tangential", "roughness"
//   cells = "bench"                   # a group, a cell number or a list of them
//   min = 0.1
//   max = 0.5
//   start = 0.3
#pragma once

#include <string>
#include <vector>

namespace vexa::runner {

enum class Coefficient { Normal, Tangential, Roughness };
enum class StopDistance { Wasserstein, CramerVonMises };
enum class SearchMethod { Bobyqa, NelderMead };

struct CalibrationParameter
{
    Coefficient coefficient = Coefficient::Normal;
    std::vector<int> cells; // 1-based, as the input file numbers them
    std::string cellsText;  // as written: the group's name or the numbers
    double low = 0;
    double high = 1;
    double start = 0.5;
    int line = 0;
};

struct CalibrationSetup
{
    std::string observationsPath;
    StopDistance stopDistance = StopDistance::Wasserstein;
    SearchMethod method = SearchMethod::Bobyqa;
    int maxEvaluations = 200;
    double margin = 1.0;
    double stopWeight = 1;
    double shareWeight = 1;
    double pointWeight = 1;
    std::vector<CalibrationParameter> parameters;
    std::string calibratedDesign;
    std::string calibratedInput;
    std::string chart;
    std::string pdf; // empty: no PDF report
};

// The coefficient's name as the file writes it ("normal").
const char* coefficientName(Coefficient c);

// Reads the [calibration] table of the design file at path; paths are taken from the
// file's folder. false with error naming the line and the key. The cells are checked
// against the slope later, when it is open.
bool readCalibrationSetup(const std::string& path, CalibrationSetup& setup, std::string& error);

} // namespace vexa::runner
