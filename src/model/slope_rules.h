// The validity rules of a slope project, one predicate each, for the screens to call in
// their own order of checks. Texts are read by numericValue; cells are indexed 1..N.
#pragma once

#include "model/slope_project.h"

#include <string_view>
#include <vector>

namespace vexa {

// Units: one of "U.S.", "Metric", "u.s.", "metric".
bool isAcceptedUnitsText(std::string_view units);
// Number of cells: a whole number of at least 1 (2.5 refused, 1e2 accepted).
bool isValidNumberOfCells(std::string_view text);
// The number of cells as the run, the grid and the set-up screens hold it: the text's
// number rounded to the nearest whole number (a half to the even neighbour); 0 when
// that is not a count from 0 to 32767 (negative, too large, or not finite).
int wholeCellCount(std::string_view numberOfCellsText);
// Analysis point 2 or 3: empty, or the entry rule.
bool isValidOptionalPoint(std::string_view text);
// Point 2, when present (neither empty nor "0"), greater than point 1.
bool isPoint2AfterPoint1(const InputSpecifications& spec);
// Point 3, when present, needs point 2 present.
bool isPoint3WithPoint2(const InputSpecifications& spec);
// Point 3, when present, greater than a present point 2.
bool isPoint3AfterPoint2(const InputSpecifications& spec);
// The starting zone's base at most its top.
bool isStartingZoneOrdered(const InputSpecifications& spec);
// A tangential or normal coefficient from 0 to 1.
bool isCoefficientInRange(double coefficient);
// The chain of cells: beginX of cell k (k >= 2) equals endX of cell k-1.
bool doesCellBeginWherePreviousEnds(const std::vector<SlopeCell>& cells, int k);
// The chain of cells: endX of cell k at least its beginX.
bool isCellEndXAtLeastBeginX(const SlopeCell& cell);

// The slope X range: beginX of cell 1 to endX of cell N.
struct SlopeXRange
{
    double begin = 0;
    double end = 0;
    bool contains(double x) const { return x >= begin && x <= end; }
};
SlopeXRange slopeXRange(const std::vector<SlopeCell>& cells, int n);

// Every given analysis point (text not empty; "0" is tested as 0) within the range.
bool areAnalysisPointsOnSlope(const InputSpecifications& spec, const SlopeXRange& range);
// The same for one point: text empty, or its value within the range.
bool isAnalysisPointOnSlope(std::string_view text, const SlopeXRange& range);
// The starting zone's base at least beginY of cell N, compared in single precision.
bool isStartingZoneAboveLastCell(const InputSpecifications& spec, const SlopeCell& lastCell);
// The number of cells not below the number the file was opened with.
bool isCellCountNotDecreased(std::string_view numberOfCells, int openingCount);
// The cell number column of grid row r (0-based) still reads r + 1.
bool isCellNumberUnchanged(std::string_view cellNumberText, int row);

} // namespace vexa
