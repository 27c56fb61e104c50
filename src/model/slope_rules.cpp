// The validity predicates of the slope project.
#include "model/slope_rules.h"

#include "model/display_forms.h"
#include "model/number_rules.h"
#include "model/unit_system.h"

#include <cmath>

namespace vexa {

bool isAcceptedUnitsText(std::string_view units)
{
    return parseUnitSystem(units).has_value();
}

bool isValidNumberOfCells(std::string_view text)
{
    const double n = numericValue(text);
    return std::isfinite(n) && n >= 1 && n == roundHalfEven(n);
}

int wholeCellCount(std::string_view numberOfCellsText)
{
    const double n = roundHalfEven(numericValue(numberOfCellsText));
    return n >= 0 && n <= 32767 ? static_cast<int>(n) : 0;
}

bool isValidOptionalPoint(std::string_view text)
{
    return text.empty() || isAcceptableEntry(text);
}

bool isPoint2AfterPoint1(const InputSpecifications& spec)
{
    return isAbsentAnalysisPoint(spec.analysisPointX[1]) ||
           numericValue(spec.analysisPointX[1]) > numericValue(spec.analysisPointX[0]);
}

bool isPoint3WithPoint2(const InputSpecifications& spec)
{
    return isAbsentAnalysisPoint(spec.analysisPointX[2]) ||
           !isAbsentAnalysisPoint(spec.analysisPointX[1]);
}

bool isPoint3AfterPoint2(const InputSpecifications& spec)
{
    return isAbsentAnalysisPoint(spec.analysisPointX[2]) ||
           (!isAbsentAnalysisPoint(spec.analysisPointX[1]) &&
            numericValue(spec.analysisPointX[2]) > numericValue(spec.analysisPointX[1]));
}

bool isStartingZoneOrdered(const InputSpecifications& spec)
{
    return numericValue(spec.initialYBase) <= numericValue(spec.initialYTop);
}

bool isCoefficientInRange(double coefficient)
{
    return coefficient >= 0 && coefficient <= 1;
}

bool doesCellBeginWherePreviousEnds(const std::vector<SlopeCell>& cells, int k)
{
    if (k < 2 || static_cast<size_t>(k) >= cells.size())
        return true;
    return cells[static_cast<size_t>(k)].beginX == cells[static_cast<size_t>(k) - 1].endX;
}

bool isCellEndXAtLeastBeginX(const SlopeCell& cell)
{
    return cell.endX >= cell.beginX;
}

SlopeXRange slopeXRange(const std::vector<SlopeCell>& cells, int n)
{
    if (n < 1 || static_cast<size_t>(n) >= cells.size())
        return {};
    return {cells[1].beginX, cells[static_cast<size_t>(n)].endX};
}

bool isAnalysisPointOnSlope(std::string_view text, const SlopeXRange& range)
{
    return text.empty() || range.contains(numericValue(text));
}

bool areAnalysisPointsOnSlope(const InputSpecifications& spec, const SlopeXRange& range)
{
    return range.contains(numericValue(spec.analysisPointX[0])) &&
           isAnalysisPointOnSlope(spec.analysisPointX[1], range) &&
           isAnalysisPointOnSlope(spec.analysisPointX[2], range);
}

bool isStartingZoneAboveLastCell(const InputSpecifications& spec, const SlopeCell& lastCell)
{
    return toSinglePrecision(numericValue(spec.initialYBase)) >= lastCell.beginY;
}

bool isCellCountNotDecreased(std::string_view numberOfCells, int openingCount)
{
    return numericValue(numberOfCells) >= openingCount;
}

bool isCellNumberUnchanged(std::string_view cellNumberText, int row)
{
    return numericValue(cellNumberText) == row + 1;
}

} // namespace vexa
