// Cell editor checks.
#include "io/wizard_checks.h"

#include "model/number_rules.h"

namespace vexa {

std::optional<WizardRefusal> checkWizardCell(const WizardBoxTexts& boxes,
                                             std::optional<double> previousEndX)
{
    for (const std::string& text : boxes)
        if (text.empty() || !isAcceptableEntry(text))
            return WizardRefusal{"Please make sure a positive number is entered in each input box.",
                                 225, WizardField::Roughness};
    const double tangential = numericValue(boxes[ColTangential]);
    if (tangential < 0 || tangential > 1)
        return WizardRefusal{"Please make sure the Tangential Coefficient is between 0 and 1.", 120,
                             WizardField::Tangential};
    const double normal = numericValue(boxes[ColNormal]);
    if (normal < 0 || normal > 1)
        return WizardRefusal{"Please make sure the Normal Coefficient is between 0 and 1.", 120,
                             WizardField::Normal};
    const double beginX = numericValue(boxes[ColBeginX]);
    if (previousEndX && beginX != *previousEndX)
        return WizardRefusal{"Please make sure the Begin X value matches the End X value from the "
                             "previous cell.",
                             125, WizardField::BeginX};
    if (beginX > numericValue(boxes[ColEndX]))
        return WizardRefusal{"Please make sure each End X value is greater than or equal to the "
                             "Begin X value from the same cell.",
                             180, WizardField::EndX};
    return std::nullopt;
}

std::optional<WizardRefusal> checkWizardFinish(const InputFileHeader& header, double firstBeginX,
                                               const WizardBoxTexts& lastCell)
{
    const double lastEndX = numericValue(lastCell[ColEndX]);
    const std::optional<double> points[] = {header.analysisPointX1, header.analysisPointX2,
                                            header.analysisPointX3};
    for (int k = 0; k < 3; ++k) {
        if (!points[k])
            continue;
        if (*points[k] < firstBeginX || *points[k] > lastEndX)
            return WizardRefusal{"Analysis Point X-Coordinate " + std::to_string(k + 1) +
                                     " is not within the range of X values given for the "
                                     "slope.\nPlease correct.",
                                 130, WizardField::None};
    }
    if (header.initialYBase < numericValue(lastCell[ColBeginY]))
        return WizardRefusal{"The rock-fall source zone (as represented by the Initial Y-Base "
                             "Starting Zone Coordinate) cannot be below the beginning (Begin Y "
                             "value) of the last cell.",
                             250, WizardField::None};
    return std::nullopt;
}

} // namespace vexa
