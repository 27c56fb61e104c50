// The check sequences of the input file screens, the cell grid and the two run
// set-up screens, in their fixed order, with the exact message of the first failure.
// The screens and the headless runner call the same functions.
#pragma once

#include "model/run_settings.h"
#include "model/slope_project.h"
#include "model/unit_system.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vexa {

// The field a failure concerns: the one the screen resets and the one that gets the focus.
enum class CheckField {
    None,
    Units,
    NumberOfCells,
    AnalysisPointX1,
    AnalysisPointX2,
    AnalysisPointX3,
    InitialYTop,
    InitialYBase,
    GridCell,
    NumberOfRocks,
    StartX,
    StartY,
    RockDensity,
    StartingCellNumber,
    Shape,
    Diameter,
    Length,
    Thickness,
    EndingCellNumber
};

// The first failing check. Messages use "\n" where the system breaks the line (a line
// break or a carriage return), like the file error tables.
struct CheckFailure
{
    std::string message;
    std::string title = "Error";
    int helpTopic = 0;
    CheckField resetField = CheckField::None; // the field whose text becomes resetText
    std::optional<std::string> resetText;     // empty text: the field is emptied
    CheckField focus = CheckField::None;      // None: the focus stays where it is
    int gridColumn = -1;                      // preview part B: the offending grid cell
    int gridRow = -1;
};
using CheckOutcome = std::optional<CheckFailure>;

// The wizard's "Enter Slope Profile Information": the entries of the specifications, then
// the order of the analysis points.
CheckOutcome checkWizardSpecifications(const InputSpecifications& specs);

// Preview part A "Continue": the wizard's entry checks, then the number of cells not below
// the file's opening number of cells, then the order of the analysis points.
CheckOutcome checkPreviewSpecifications(const InputSpecifications& specs, int openingNumberOfCells);

// One grid row of preview part B: column 0 the cell number, 1 to 7 the cell's texts.
using GridRowTexts = std::array<std::string, 8>;

// Preview part B "Continue" once the grid is committed: every grid text row by row, then
// the analysis points against the slope's X range, then the source zone against the last
// cell.
// `cells` is the committed numeric table (indices 1..N).
CheckOutcome checkPreviewCells(const std::vector<GridRowTexts>& grid,
                               const std::vector<SlopeCell>& cells,
                               const InputSpecifications& specs);

// The texts of the two set-up screens' fields.
struct RunSettingTexts
{
    std::string numberOfRocks = "100";
    std::string startX;
    std::string startY;
    std::string rockDensity;
    std::string startingCellNumber = "1";
    std::string shape{kShapeSpherical};
    std::string diameter;
    std::string length;
    std::string thickness;
    std::string endingCellNumber;
};

// The screens' initial texts for a unit system: the default velocities and density as
// the texts of those numbers, the ending cell the number of cells.
RunSettingTexts defaultRunSettingTexts(UnitSystem system, int numberOfCells);

// The run's settings from the setup fields' texts, each through numericValue, once the
// checks have passed them (so the number of rocks is a whole number of 1 to 32767).
RunSettings runSettingsFrom(const RunSettingTexts& texts);

// Rock specifications "Continue": the starting cell, every box given, the shape, the
// number of rocks, the X velocity, the density, then both velocities as numbers.
// A design on the 64-bit generator's streams may ask for up to maxRocks rocks.
CheckOutcome checkRockSpecifications(const RunSettingTexts& texts, int numberOfCells,
                                     UnitSystem system, int maxRocks = 32767);

// "Begin Rock-Fall Simulation": the diameter, the thickness or length the shape stored at
// "Continue" needs, then the ending cell.
CheckOutcome checkDimensions(const RunSettingTexts& texts, int numberOfCells);

// The plain text of the whole part of a field's number ("2.0" gives "2"), as the
// accepted cell number fields are rewritten.
std::string wholePartText(const std::string& text);

} // namespace vexa
