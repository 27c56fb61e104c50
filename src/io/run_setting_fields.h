// The run settings, one row each: the runner's option and study column, the set-up
// text it fills, the check field that points at it, the set-up screen's box and label,
// and its line on the printed and text specifications. The runner, the studies, the
// set-up screens and the specifications pages all walk this one table.
#pragma once

#include "io/run_checks.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// The rows of kRunSettingFields, in its order.
enum class RunSetting {
    Rocks,
    StartX,
    StartY,
    Density,
    Shape,
    Diameter,
    Length,
    Thickness,
    StartCell,
    EndCell
};
inline constexpr int kRunSettingCount = 10;

// The unit label a setting's printed line ends in.
enum class SettingUnit { None, Velocity, Density, Length };

struct RunSettingField
{
    RunSetting id;
    const char* option;                 // "--rocks" without its dashes; the study column
    std::string RunSettingTexts::*text; // the set-up screens' text
    // Its number in the run's settings, through NumericValue; none for the whole number
    // of rocks and the shape, which runSettingsFrom takes itself.
    double RunSettings::*number;
    CheckField check;         // where a failed check points
    const char* control;      // the set-up screen's box (objectName)
    const char* screenLabel;  // the box's label on its screen
    const char* printedLabel; // "Rock Density" in "Rock Density:  165 lb/ft^3"
    SettingUnit unit;
};

// In the order of the runner's options, which is the order of summary.csv's columns.
inline constexpr std::array<RunSettingField, kRunSettingCount> kRunSettingFields{{
    {RunSetting::Rocks, "rocks", &RunSettingTexts::numberOfRocks, nullptr,
     CheckField::NumberOfRocks, "txtNumberOfRocks", "Total Number of Rocks to be Simulated",
     "Total Number of Rocks Simulated", SettingUnit::None},
    {RunSetting::StartX, "vx", &RunSettingTexts::startX, &RunSettings::startXVelocity,
     CheckField::StartX, "txtStartX", "Starting Velocity in X-Direction",
     "Starting Velocity in X-Direction", SettingUnit::Velocity},
    {RunSetting::StartY, "vy", &RunSettingTexts::startY, &RunSettings::startYVelocity,
     CheckField::StartY, "txtStartY", "Starting Velocity in Y-Direction",
     "Starting Velocity in Y-Direction", SettingUnit::Velocity},
    {RunSetting::Density, "density", &RunSettingTexts::rockDensity, &RunSettings::rockDensity,
     CheckField::RockDensity, "txtRockDensity", "Rock Density", "Rock Density",
     SettingUnit::Density},
    {RunSetting::Shape, "shape", &RunSettingTexts::shape, nullptr, CheckField::Shape, "cboShape",
     "Rock Shape", "Rock Shape", SettingUnit::None},
    {RunSetting::Diameter, "diameter", &RunSettingTexts::diameter, &RunSettings::diameter,
     CheckField::Diameter, "txtDiameter", "Diameter", "Diameter", SettingUnit::Length},
    {RunSetting::Length, "length", &RunSettingTexts::length, &RunSettings::length,
     CheckField::Length, "txtLength", "Length", "Length", SettingUnit::Length},
    {RunSetting::Thickness, "thickness", &RunSettingTexts::thickness, &RunSettings::thickness,
     CheckField::Thickness, "txtThickness", "Thickness", "Thickness", SettingUnit::Length},
    {RunSetting::StartCell, "start-cell", &RunSettingTexts::startingCellNumber,
     &RunSettings::startingCellNumber, CheckField::StartingCellNumber, "txtStartingCellNumber",
     "Starting Cell Number", "Starting Cell Number", SettingUnit::None},
    {RunSetting::EndCell, "end-cell", &RunSettingTexts::endingCellNumber,
     &RunSettings::endingCellNumber, CheckField::EndingCellNumber, "txtEndingCellNumber",
     "Ending Cell Number", "Ending Cell Number", SettingUnit::None},
}};

constexpr const RunSettingField& runSettingField(RunSetting setting)
{
    return kRunSettingFields[static_cast<size_t>(setting)];
}

// The setting of a runner option or study column ("start-cell"); none for any other name.
std::optional<RunSetting> runSettingOfOption(std::string_view option);

// The setting a failed check points at; none for a field of the input file.
std::optional<RunSetting> runSettingOfCheck(CheckField field);

// The unit labels of the specifications' lines, as the report texts hold them.
struct SettingUnitLabels
{
    std::string velocity; // "ft/sec" or "m/sec"
    std::string density;  // "lb/ft^3" or "kg/m^3"
    std::string length;   // "ft" or "m"
};

// The simulation specifications' lines, "Label:  text unit", in their printed order
// (the velocities, the cells, the density, the shape, the diameter), then the length
// or thickness when `shape` is the shape that has it.
std::vector<std::string> simulationSpecificationLines(const RunSettingTexts& texts,
                                                      const SettingUnitLabels& units,
                                                      std::string_view shape);

} // namespace vexa
