// The cell editor's checks for Next and Finish, in their fixed order; the profile
// import runs them too.
#pragma once

#include "io/input_file_writer.h"

#include <array>
#include <optional>
#include <string>

namespace vexa {

// Which box gets the focus after a refused entry.
enum class WizardField { Roughness, Tangential, Normal, BeginX, BeginY, EndX, EndY, None };

struct WizardRefusal
{
    std::string message;
    int helpTopic;
    WizardField focus;
};

using WizardBoxTexts = std::array<std::string, CellColumnCount>;

// Next or Finish: every box a positive number, both coefficients from 0 to 1, Begin X
// where the cell before ends, End X not before Begin X. previousEndX: the End X stored
// for the cell before (nothing for cell 1).
std::optional<WizardRefusal> checkWizardCell(const WizardBoxTexts& boxes,
                                             std::optional<double> previousEndX);

// Finish, after the last cell's own checks: the analysis points within the slope's X
// range, and the source zone not below the last cell's Begin Y (the typed value).
std::optional<WizardRefusal> checkWizardFinish(const InputFileHeader& header, double firstBeginX,
                                               const WizardBoxTexts& lastCell);

} // namespace vexa
