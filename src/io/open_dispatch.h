// The core of File > Open once a path was chosen: the path becomes currentPath, the
// file is probed, its extension chooses what reads it, and input data files are read
// into the project. Bitmaps and results files are handed back to the caller.
#pragma once

#include "io/file_errors.h"
#include "io/input_file_reader.h"
#include "model/slope_project.h"

#include <string>
#include <string_view>

namespace vexa {

// Upper-case extension by the first-"." rule: empty without a "."; otherwise, with d
// characters after the first ".", the last d characters when d is 1 or 2, else the last
// three. So C:\DATA.OLD\SLOPE gives "OPE".
std::string openExtension(std::string_view path);

enum class OpenTarget {
    Nothing,      // empty path: the command ends
    CurrentInput, // read by the current input reader (into the project)
    LegacyInput,  // read by the legacy input reader (into the project)
    Bitmap,       // the caller shows it in the slope profile view
    ResultsFile,  // the caller reads it with the results file reader
};

struct OpenResult
{
    OpenTarget target = OpenTarget::Nothing;
    // Report a failure with fileErrorMessage(FileErrorTable::Open, outcome.condition).
    FileOutcome outcome;
    // An input reader's failure in the file's content: where it stopped.
    InputReadStop stop;
};

// Sets project.currentPath to path (when not empty), probes the file, and for input
// data files reads it into the project's specifications and cellTexts. The caller gives
// the project as the reset left it. A probe failure comes back with the target that
// the extension alone would choose (CurrentInput for DAT).
OpenResult openChosenFile(const std::string& path, SlopeProject& project);

} // namespace vexa
