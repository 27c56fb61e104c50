// The answer of a whole study from its parts: summary.csv and design.csv (with its
// chart), written by a study that ran whole and by vexa-run --merge DIR... --out DIR,
// which checks that every row is there exactly once and from the same study file. The
// parts stay on the disk: memory holds the place of each row, not the row.
#pragma once

#include "app/runner/runner_options.h"
#include "app/runner/study_shards.h"
#include "io/study_design_page.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vexa::runner {

// Where each variant's row lies among the parts, found by a scan of each.
struct StudyRowIndex
{
    StudyIdentity identity;
    std::vector<std::string> parts; // their paths
    struct Place
    {
        std::uint64_t offset = 0;
        std::uint32_t length = 0;
        std::int32_t part = -1; // none yet
    };
    std::vector<Place> places; // by variant number - 1
    StudySummaryUnits units;
};

// Scans the parts: refused when they are of different studies or program versions, a
// row is cut short, missing or there twice. false with error set.
bool indexStudyParts(const std::vector<std::string>& parts, StudyRowIndex& index,
                     std::string& error);

// summary.csv, and with a catchment design.csv and design.png, into folder, the rows
// read back from the parts one at a time; with designPage, a catchment's design page for
// the variants' PDF reports too. Returns the exit status; a failure is reported on err.
int writeStudyAnswer(const StudyRowIndex& index, const std::string& folder, std::ostream& err,
                     std::optional<StudyDesignPage>* designPage = nullptr);

int runStudyMerge(const RunnerOptions& options, std::ostream& out, std::ostream& err);

} // namespace vexa::runner
