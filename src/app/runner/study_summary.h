// The summary of a study: one row per variant with its settings and the design values
// of its run (rocks passing and the high percentiles at each analysis point, the runout
// distances, the rocks that left the slope, what each barrier saw) and the names of its
// files.
#pragma once

#include "app/runner/runner_road.h"
#include "app/runner/study_file.h"
#include "io/data_tables.h"
#include "model/unit_system.h"

#include <optional>
#include <string>
#include <vector>

namespace vexa::runner {

struct StudySummaryRow
{
    std::optional<UnitSystem> units; // of a variant that ran
    std::vector<DataCell> cells;
};

// A variant that ran: its settings as the checks left them and its results.
StudySummaryRow summaryRowOfRun(const StudyPlan& plan, const StudyVariant& variant,
                                const RunnerRun& run, const std::string& resultsFile,
                                const std::string& reportFile);
// A variant that failed: its row as given and the message.
StudySummaryRow summaryRowOfFailure(const StudyPlan& plan, const StudyVariant& variant,
                                    const std::string& message);

// The unit systems of the variants that ran, gathered as they complete: the header's
// units are theirs when they share one, otherwise "file units".
struct StudySummaryUnits
{
    std::optional<UnitSystem> common;
    bool mixed = false;
    void add(const StudySummaryRow& row);
};

// The header of summary.csv. studyColumns: the study file's columns; its catchment,
// cell, tag and replicates columns follow the seed, as each row gives them. replicated:
// each design value with its band (study_replicates.h). barriers: the most barriers of
// any row's design, whose figures follow the rocks that left the slope.
std::vector<std::string> studySummaryColumns(const StudySummaryUnits& units,
                                             const std::vector<std::string>& studyColumns,
                                             bool replicated, int barriers);
std::vector<std::string> summaryStudyColumns(const std::vector<std::string>& studyColumns);

// The runout shares the summary gives the X of.
inline constexpr double kRunoutPercents[] = {90, 95, 99};

} // namespace vexa::runner
