// The texts the text report takes from the screens: the preview's header fields
// and cell grid, the set-up screens' fields and unit labels, the result pages' remarks
// and column units. The desktop fills it from its screens, the runner from the input
// file and its options.
#pragma once

#include "io/run_checks.h"
#include "model/run_results.h"
#include "model/run_settings.h"
#include "model/slope_project.h"

#include <string>
#include <vector>

namespace vexa {

struct ReportTexts
{
    std::string currentPath;

    // Preview part A's fields (its remarks are the input section's remarks).
    InputSpecifications specifications;
    // Preview part B's grid, the seven texts of each cell as read through moveToCell.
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

// The texts as a run from an input file leaves them: header and cell texts of
// the project, the given set-up texts, the unit texts of the project's unit system, and
// the result remarks equal to the input remarks.
ReportTexts reportTextsForRun(const SlopeProject& project, const RunSettingTexts& settings,
                              const RunSettings& runSettings);

} // namespace vexa
