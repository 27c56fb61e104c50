// The wizard's checks over an imported slope.
#include "import/imported_input_file.h"

#include "io/run_checks.h"
#include "io/wizard_checks.h"
#include "model/number_rules.h"

namespace vexa {

std::optional<ImportRefusal> checkImportedSlope(const InputSpecifications& specs,
                                                const std::vector<CellTexts>& cells,
                                                ImportedInputFile& file)
{
    if (const CheckOutcome failure = checkWizardSpecifications(specs))
        return ImportRefusal{failure->message, failure->helpTopic, 0};
    if (cells.empty())
        return ImportRefusal{"There are no cells to write.", 0, 0};
    file.header = headerFromSpecifications(specs);
    file.header.remarks = wizardRemarks(specs.remarks);
    file.rows.clear();
    std::optional<double> previousEndX;
    for (size_t k = 0; k < cells.size(); ++k) {
        if (auto refusal = checkWizardCell(cells[k], previousEndX))
            return ImportRefusal{refusal->message, refusal->helpTopic, static_cast<int>(k + 1)};
        CellValues row{};
        for (size_t c = 0; c < row.size(); ++c)
            row[c] = numericValue(cells[k][c]);
        previousEndX = row[ColEndX];
        file.rows.push_back(row);
    }
    if (auto refusal = checkWizardFinish(file.header, file.rows.front()[ColBeginX], cells.back()))
        return ImportRefusal{refusal->message, refusal->helpTopic, static_cast<int>(cells.size())};
    return std::nullopt;
}

} // namespace vexa
