// vexa-run DESIGN.toml [options]: a design file's tables become the options they name,
// given before the command line's so that those override them, and its barriers and
// sampling lines go to the run.
#pragma once

#include "app/runner/runner_options.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vexa::runner {

// The design's tables and the options each key names, for the design file reader.
DesignVocabulary designVocabulary();

// Reads the design file that options name as their input and parses its options and then
// the command line's (args, the design file left out) into options, with the design's
// barriers and the places of its settings. Returns ExitDone, or the exit status after a
// message on err naming the line and the key.
int applyDesignFile(const std::vector<std::string>& args, RunnerOptions& options,
                    std::ostream& err);

// A study row's design file: its slope, settings, barriers and title block into options
// (the row's columns then override them); its outputs are left out, as the study names
// each variant's files. Empty, or the error naming the design's line and key.
std::string applyRowDesign(const std::string& designPath, RunnerOptions& options);

} // namespace vexa::runner
