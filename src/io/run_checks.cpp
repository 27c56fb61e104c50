// Check sequences of the input file screens, the cell grid and the set-up screens.
#include "io/run_checks.h"

#include "io/run_setting_fields.h"
#include "model/display_forms.h"
#include "model/number_rules.h"

#include <cmath>

namespace vexa {

namespace {

bool isWhole(double x)
{
    return std::isfinite(x) && x == std::round(x);
}

CheckFailure failure(std::string message, int topic, CheckField focus = CheckField::None)
{
    CheckFailure f;
    f.message = std::move(message);
    f.helpTopic = topic;
    f.focus = focus;
    return f;
}

CheckFailure failureResetting(std::string message, int topic, CheckField field,
                              std::string resetText, CheckField focus)
{
    CheckFailure f = failure(std::move(message), topic, focus);
    f.resetField = field;
    f.resetText = std::move(resetText);
    return f;
}

// Every box given, then each entry in the order of the screen, then the starting zone's
// order; shared by the wizard and preview part A.
CheckOutcome checkSpecificationEntries(const InputSpecifications& s)
{
    if (s.numberOfCells.empty() || s.analysisPointX[0].empty() || s.initialYBase.empty() ||
        s.initialYTop.empty())
        return failure("Please make sure a response is entered in each input box (Remarks and "
                       "Analysis Points 2 and 3 are optional).",
                       100);
    // A refused unit is not replaced by one nobody chose: the box keeps what was typed,
    // so that a metric file is never run as a U.S. one.
    if (!parseUnitSystem(s.units))
        return failure("Please enter either 'U.S.' or 'Metric' as the Units of Measure.", 105,
                       CheckField::Units);
    const double cells = numericValue(s.numberOfCells);
    if (!(cells >= 1) || !isWhole(cells))
        return failureResetting("Please enter a positive integer for Total Number of Cells.", 110,
                                CheckField::NumberOfCells, "", CheckField::NumberOfCells);
    if (!isAcceptableEntry(s.analysisPointX[0]))
        return failureResetting("Please enter a positive number for Analysis Point X-Coordinate 1.",
                                115, CheckField::AnalysisPointX1, "", CheckField::AnalysisPointX1);
    const struct
    {
        const std::string& text;
        CheckField field;
        const char* number;
    } optionalPoints[] = {{s.analysisPointX[1], CheckField::AnalysisPointX2, "2"},
                          {s.analysisPointX[2], CheckField::AnalysisPointX3, "3"}};
    for (const auto& p : optionalPoints) {
        if (!p.text.empty() && !isAcceptableEntry(p.text))
            return failureResetting(
                std::string("Please enter a positive number for Analysis Point X-Coordinate ") +
                    p.number + ".\nYou may instead leave it blank.",
                115, p.field, "", p.field);
    }
    if (!isAcceptableEntry(s.initialYTop))
        return failureResetting(
            "Please enter a positive number for Initial Y-Top Starting Zone Coordinate.", 205,
            CheckField::InitialYTop, "", CheckField::InitialYTop);
    if (!isAcceptableEntry(s.initialYBase))
        return failureResetting(
            "Please enter a positive number for Initial Y-Base Starting Zone Coordinate.", 205,
            CheckField::InitialYBase, "", CheckField::InitialYBase);
    if (numericValue(s.initialYBase) > numericValue(s.initialYTop))
        return failure("Initial Y-Top Starting Zone Coordinate must be greater than or equal to "
                       "Initial Y-Base Starting Zone Coordinate.",
                       175, CheckField::InitialYTop);
    return std::nullopt;
}

// The ordering of the analysis points; the wizard moves the focus, part A does not.
CheckOutcome checkAnalysisPointOrder(const InputSpecifications& s, bool moveFocus)
{
    const auto focus = [moveFocus](CheckField f) { return moveFocus ? f : CheckField::None; };
    const bool has2 = !isAbsentAnalysisPoint(s.analysisPointX[1]);
    const bool has3 = !isAbsentAnalysisPoint(s.analysisPointX[2]);
    if (has2 && !(numericValue(s.analysisPointX[1]) > numericValue(s.analysisPointX[0])))
        return failure(
            "Analysis Point X-Coordinate 1 must be less than Analysis Point X-Coordinate 2.", 160,
            focus(CheckField::AnalysisPointX1));
    if (has3 && !has2)
        return failure("Analysis Point 3 cannot be used without Analysis Point 2.", 165,
                       focus(CheckField::AnalysisPointX2));
    if (has3 && !(numericValue(s.analysisPointX[2]) > numericValue(s.analysisPointX[1])))
        return failure(
            "Analysis Point X-Coordinate 2 must be less than Analysis Point X-Coordinate 3.", 170,
            focus(CheckField::AnalysisPointX2));
    return std::nullopt;
}

CheckFailure gridFailure(std::string message, int topic, int column, int row)
{
    CheckFailure f = failure(std::move(message), topic, CheckField::GridCell);
    f.gridColumn = column;
    f.gridRow = row;
    return f;
}

} // namespace

CheckOutcome checkWizardSpecifications(const InputSpecifications& specs)
{
    if (auto f = checkSpecificationEntries(specs))
        return f;
    return checkAnalysisPointOrder(specs, true);
}

CheckOutcome checkPreviewSpecifications(const InputSpecifications& specs, int openingNumberOfCells)
{
    if (auto f = checkSpecificationEntries(specs))
        return f;
    if (numericValue(specs.numberOfCells) < openingNumberOfCells)
        return failureResetting("VEXA does not allow the number of cells to be decreased at this "
                                "stage.  You must create a new input file.",
                                150, CheckField::NumberOfCells, numberText(openingNumberOfCells),
                                CheckField::None);
    return checkAnalysisPointOrder(specs, false);
}

CheckOutcome checkPreviewCells(const std::vector<GridRowTexts>& grid,
                               const std::vector<SlopeCell>& cells,
                               const InputSpecifications& specs)
{
    const int n = static_cast<int>(grid.size());
    const auto cell = [&cells](int index) {
        return index >= 0 && index < static_cast<int>(cells.size()) ? cells[index] : SlopeCell{};
    };
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < 8; ++c) {
            const std::string& text = grid[r][c];
            const double value = numericValue(text);
            if (c == 0) {
                if (value != r + 1)
                    return gridFailure("VEXA does not allow cell numbers to be changed.  You may "
                                       "instead create a new input file or rearrange cell "
                                       "coordinates.",
                                       185, c, r);
                continue;
            }
            if (text.empty() || !isAcceptableEntry(text))
                return gridFailure(
                    "Please make sure a positive number is entered in each input box.", 225, c, r);
            if ((c == 2 || c == 3) && !(value >= 0 && value <= 1))
                return gridFailure("Please make sure the Tangential and Normal Coefficients are "
                                   "between 0 and 1.",
                                   120, c, r);
            if (c == 4 && r >= 1 && value != cell(r).endX)
                return gridFailure("Please make sure each Begin X value matches the End X value "
                                   "from the previous cell.",
                                   155, c, r);
            if (c == 6 && !(value >= cell(r + 1).beginX))
                return gridFailure("Please make sure each End X value is greater than or equal to "
                                   "the Begin X value from the same cell.",
                                   180, c, r);
        }
    }
    const double lowX = cell(1).beginX;
    const double highX = cell(n).endX;
    for (int k = 0; k < kAnalysisPointCount; ++k) {
        const std::string& point = specs.analysisPointX[static_cast<size_t>(k)];
        if (k > 0 && point.empty())
            continue;
        const double x = numericValue(point);
        if (!(x >= lowX && x <= highX))
            return failure("Analysis Point X-Coordinate " + std::to_string(k + 1) +
                               " is not within the range of X values given for the slope.\n"
                               "Please correct.",
                           130);
    }
    if (!(toSinglePrecision(numericValue(specs.initialYBase)) >= cell(n).beginY))
        return failure("The rock-fall source zone (as represented by the Initial Y-Base Starting "
                       "Zone Coordinate) cannot be below the beginning (Begin Y value) of the "
                       "last cell.",
                       250);
    return std::nullopt;
}

RunSettingTexts defaultRunSettingTexts(UnitSystem system, int numberOfCells)
{
    RunSettingTexts t;
    t.startX = numberText(defaultStartXVelocity(system));
    t.startY = numberText(defaultStartYVelocity(system));
    t.rockDensity = numberText(defaultRockDensity(system));
    t.endingCellNumber = numberText(numberOfCells);
    return t;
}

CheckOutcome checkRockSpecifications(const RunSettingTexts& t, int numberOfCells, UnitSystem system, int maxRocks)
{
    const double start = numericValue(t.startingCellNumber);
    if (!(start >= 1 && start <= numberOfCells && isWhole(start)))
        return failureResetting("Please make sure a positive integer (within the range of cell "
                                "numbers) is entered as the Starting Cell Number.",
                                145, CheckField::StartingCellNumber, "1", CheckField::None);
    if (t.numberOfRocks.empty() || t.startX.empty() || t.startY.empty() || t.rockDensity.empty() ||
        t.startingCellNumber.empty() || t.shape.empty())
        return failure("Please make sure a response is entered in each input box.", 100);
    // Likewise the shape: the box keeps the refused text for the user to correct.
    if (rockShapeOf(t.shape) == RockShape::None)
        return failure("Please enter 'Spherical', 'Cylindrical', or 'Discoidal' as the Rock Shape.",
                       135, CheckField::Shape);
    const double rocks = numericValue(t.numberOfRocks);
    if (!(rocks >= 1 && rocks <= maxRocks && isWhole(rocks)))
        return failureResetting(
            "Please enter a positive integer for Total Number of Rocks to be Simulated.", 195,
            CheckField::NumberOfRocks, "100", CheckField::NumberOfRocks);
    if (!(numericValue(t.startX) > 0))
        return failureResetting(
            "Please enter a positive number for Starting Velocity in X-Direction.", 235,
            CheckField::StartX, "1", CheckField::StartX);
    if (!(numericValue(t.rockDensity) > 0))
        return failureResetting("Please enter a positive number for Rock Density.", 215,
                                CheckField::RockDensity, numberText(defaultRockDensity(system)),
                                CheckField::RockDensity);
    const auto isNumber = [](const std::string& text) {
        const double v = numericValue(text);
        return v > 0 || v < 0 || text == "0";
    };
    if (!isNumber(t.startX) || !isNumber(t.startY))
        return failure("Please make sure numbers are entered for the Starting X and Y Velocities.",
                       140, CheckField::StartX);
    return std::nullopt;
}

CheckOutcome checkDimensions(const RunSettingTexts& t, int numberOfCells)
{
    const auto positive = [](const std::string& text) {
        return !text.empty() && numericValue(text) > 0;
    };
    if (!positive(t.diameter))
        return failureResetting("Please make sure a positive number is entered for Diameter.", 200,
                                CheckField::Diameter, "", CheckField::Diameter);
    if (rockShapeOf(t.shape) == RockShape::Discoidal && !positive(t.thickness))
        return failureResetting("Please make sure a positive number is entered for Thickness.", 220,
                                CheckField::Thickness, "", CheckField::Thickness);
    if (rockShapeOf(t.shape) == RockShape::Cylindrical && !positive(t.length))
        return failureResetting("Please make sure a positive number is entered for Length.", 210,
                                CheckField::Length, "", CheckField::Length);
    const double end = numericValue(t.endingCellNumber);
    if (t.endingCellNumber.empty() || end == 0 || !(end >= 1) ||
        !(end >= numericValue(t.startingCellNumber)) || !(end <= numberOfCells) || !isWhole(end))
        return failureResetting(
            "Please make sure a positive integer is entered as the Ending Cell Number.\nThe value "
            "must be within the range of cell numbers and greater than or equal to the Starting "
            "Cell Number entered previously.",
            145, CheckField::EndingCellNumber, "", CheckField::EndingCellNumber);
    return std::nullopt;
}

std::string wholePartText(const std::string& text)
{
    return numberText(floorToWhole(numericValue(text)));
}

RunSettings runSettingsFrom(const RunSettingTexts& t)
{
    RunSettings s;
    for (const RunSettingField& field : kRunSettingFields) {
        if (field.number)
            s.*field.number = numericValue(t.*field.text);
    }
    s.numberOfRocks = static_cast<int>(numericValue(t.numberOfRocks));
    s.shape = t.shape;
    s.rockShape = rockShapeOf(s.shape);
    return s;
}

} // namespace vexa
