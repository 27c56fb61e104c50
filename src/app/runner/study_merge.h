// The answer of a whole study from its parts: summary.csv and design.csv (with its
// chart), written by a study that ran whole and by vexa-run --merge DIR... --out DIR,
// which checks that every row is there exactly once and from the same study file.
#pragma once

#include "app/runner/runner_options.h"
#include "app/runner/study_shards.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vexa::runner {

// The parts' rows in variant order, refused when the parts are of different studies or
// program versions, or a row is missing or there twice. false with error set.
bool joinStudyParts(const std::vector<std::pair<std::string, StudyPart>>& parts,
                    std::vector<StudySummaryRow>& rows, std::string& error);

// summary.csv, and with a catchment design.csv and design.png, into folder. Returns the
// exit status; a failure is reported on err.
int writeStudyAnswer(const StudyIdentity& identity, const std::vector<StudySummaryRow>& rows,
                     const std::string& folder, std::ostream& err);

int runStudyMerge(const RunnerOptions& options, std::ostream& out, std::ostream& err);

} // namespace vexa::runner
