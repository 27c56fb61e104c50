// The texts the text report takes beside the results: the header fields and cell
// texts, the set-up fields and unit labels, the result pages' remarks and column units.
// The desktop fills it from its screens' models, the runner from the input file and its
// options.
#pragma once

#include "io/run_checks.h"
#include "io/run_setting_fields.h"
#include "model/run_results.h"
#include "model/run_settings.h"
#include "model/slope_project.h"

#include <string>
#include <vector>

namespace vexa {

// More pages than the report of any realistic slope has: a PDF this long comes from a
// slope of absurd length, so it is written only when the user says so.
inline constexpr int kLongReportPages = 500;

struct ReportTexts
{
    std::string currentPath;

    // Preview part A's fields (its remarks are the input section's remarks).
    InputSpecifications specifications;
    // Preview part B's grid, the seven texts of each cell as committed there.
    std::vector<CellTexts> cells;

    // The set-up screens' fields (settings.shape is the shape box text) and unit labels.
    RunSettingTexts settings;
    std::string velocityUnitLabel; // "ft/sec" or "m/sec"
    std::string densityUnitLabel;  // "lb/ft^3" or "kg/m^3"
    std::string lengthUnitLabel;   // "ft" or "m"
    // The shape the run was made with: it alone decides the Length / Thickness line.
    std::string runShape;

    // The result pages: their remarks (perhaps edited there) and the units of the data
    // page's column heads.
    std::string resultRemarks;
    std::string velocityUnit;
    std::string energyUnit;
    std::string lengthUnit;
};

// The texts of a run from the header and cell texts given, the set-up texts and the
// shape the run was made with: the unit labels and column units those of `units`, the
// result remarks equal to the input remarks. The desktop starts from these and puts in
// what its screens hold where it differs (the labels shown, the remarks edited).
ReportTexts reportTextsOf(std::string currentPath, const InputSpecifications& specifications,
                          std::vector<CellTexts> cells, const RunSettingTexts& settings,
                          std::string runShape, UnitSystem units);

// How the input section names an analysis point: the text report's "Analysis Point 1
// X-Coordinate" or the printed input page's "Analysis Point X-Coordinate 1".
enum class PointLabelStyle { Report, PrintedPage };

// The input specifications' lines, "Label:  text", from the units to the starting
// zone's base (the remarks are each page's own).
std::vector<std::string> inputSpecificationLines(const InputSpecifications& specs,
                                                 PointLabelStyle style);

// The unit labels the specifications' lines end in.
inline SettingUnitLabels settingUnitLabels(const ReportTexts& texts)
{
    return {texts.velocityUnitLabel, texts.densityUnitLabel, texts.lengthUnitLabel};
}

// The texts as a run from an input file leaves them: header and cell texts of
// the project (its number of cells), the given set-up texts, the unit texts of the
// project's unit system.
ReportTexts reportTextsForRun(const SlopeProject& project, const RunSettingTexts& settings,
                              const RunSettings& runSettings);

} // namespace vexa
