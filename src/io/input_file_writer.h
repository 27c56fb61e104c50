// The writer of input data files in the current layout, with its three sources: the
// wizard's values (Finish) and the open project (Save Changes, save on close).
#pragma once

#include "io/file_errors.h"
#include "model/slope_project.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vexa {

// The header values as numbers; an absent analysis point 2 or 3 (empty field) is
// written as an empty text field.
struct InputFileHeader
{
    std::string units;
    double numberOfCells = 0;
    double analysisPointX1 = 0;
    std::optional<double> analysisPointX2;
    std::optional<double> analysisPointX3;
    double initialYBase = 0;
    double initialYTop = 0;
    std::string remarks;
};

// One cell in file order: roughness, tangential, normal, begin X, begin Y, end X, end Y.
using CellValues = std::array<double, CellColumnCount>;

// The header values of the header texts by the number reading rule: an empty
// analysis point 2 or 3 stays absent, one holding "0" becomes the number 0.
InputFileHeader headerFromSpecifications(const InputSpecifications& spec);

// The wizard's remarks: nothing but one line break counts as empty.
std::string wizardRemarks(const std::string& typed);

// Line 1 with its CR LF. A line break inside the remarks would end the line early and
// spoil the file, so each one (CR LF, LF or CR) is written as one blank.
std::string inputFileHeaderLine(const InputFileHeader& header);

// Wizard Finish: the header (its remarks through wizardRemarks) and rows 1 to N of the
// wizard's cell table, beginY in double precision as typed.
std::string composeWizardInputFile(const InputFileHeader& header,
                                   const std::vector<CellValues>& rows);

// Save Changes and save on close: the header from the header texts, then cells 1
// to the number in the cells field, beginY in single precision. A cell that the numeric
// table does not hold yet (preview part B not reached, or the field grown since) is
// taken from its cellTexts row by the number reading rule, an empty text written as an
// empty field; cells beyond both are not written. Either way the row reopens empty.
std::string composeProjectInputFile(const SlopeProject& project);

// Compose and write atomically; the outcome is reported with the writers' table.
FileOutcome writeWizardInputFile(const std::string& path, const InputFileHeader& header,
                                 const std::vector<CellValues>& rows);
FileOutcome writeProjectInputFile(const std::string& path, const SlopeProject& project);

} // namespace vexa
