// What both profile import targets check of an import that passed: every cell begins
// where the one before ended, X never decreases, the cells fit an input file, and the
// coordinate texts read back as the numbers they were written from.
#pragma once

#include "fuzz_support.h"
#include "import/imported_input_file.h"
#include "import/profile_cleaning.h"
#include "import/profile_import.h"
#include "model/display_forms.h"
#include "model/number_rules.h"

namespace vexa::fuzzing {

inline void checkImport(const ProfileImport& imported)
{
    if (!imported.ok()) {
        require(imported.cells.empty());
        return;
    }
    require(!imported.cells.empty());
    require(imported.cells.size() <= static_cast<size_t>(kMaxImportedCells));
    for (size_t k = 0; k < imported.cells.size(); ++k) {
        const CellTexts& cell = imported.cells[k];
        if (k > 0)
            require(cell[ColBeginX] == imported.cells[k - 1][ColEndX]);
        require(numericValue(cell[ColBeginX]) <= numericValue(cell[ColEndX]));
        for (int c = ColBeginX; c <= ColEndY; ++c)
            require(fileNumberText(numericValue(cell[c])) == cell[c]);
    }
    // The wizard's checks decide without a fault either way.
    InputSpecifications specs{
        "U.S.", numberText(double(imported.cells.size())), "1", "", "", "100", "50", ""};
    ImportedInputFile file;
    if (!checkImportedSlope(specs, imported.cells, file))
        require(file.rows.size() == imported.cells.size());
}

} // namespace vexa::fuzzing
