// An imported slope put through the wizard's own checks, in their order, and made into
// the values its writer writes: the same file as if every cell had been typed.
#pragma once

#include "io/input_file_writer.h"
#include "model/slope_project.h"

#include <optional>
#include <string>
#include <vector>

namespace vexa {

struct ImportedInputFile
{
    InputFileHeader header;
    std::vector<CellValues> rows;
};

struct ImportRefusal
{
    std::string message;
    int helpTopic = 0;
    int cell = 0; // the cell the check refused; 0: the specifications
};

// specs.numberOfCells is the caller's (the number of imported cells). Runs the
// specifications' checks, every cell's Next checks and the Finish checks; the first
// failure comes back, otherwise file holds the header and the rows.
std::optional<ImportRefusal> checkImportedSlope(const InputSpecifications& specs,
                                                const std::vector<CellTexts>& cells,
                                                ImportedInputFile& file);

} // namespace vexa
