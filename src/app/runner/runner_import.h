// vexa-run --import: a profile file made into an input data file by the wizard's
// checks and writer, written with --write-input or handed to the run.
#pragma once

#include "app/runner/runner_options.h"
#include "import/imported_input_file.h"
#include "model/slope_project.h"

#include <iosfwd>

namespace vexa::runner {

// Imports options.importProfile and runs the wizard's checks; prints each cleaning
// note and any refusal on err. On success file holds what the wizard's writer writes
// and project the same file as the run opens it (currentPath left to the caller).
// Returns an ExitStatus.
int importSlope(const RunnerOptions& options, SlopeProject& project, ImportedInputFile& file,
                std::ostream& err);

// The refusal of import options given without --import, or of run options given with
// --write-input; nullptr when the combination is fine.
const char* importOptionClash(const RunnerOptions& options);

} // namespace vexa::runner
