// A study's replicates: each variant run N times, each run on its own stream of the
// 64-bit generator (study seed = the row's seed, the variant, the replicate), or with one
// replicate on the program's generator; the summary gives each design value's mean and
// its 5-95 % band across the replicates (percentiles by linear interpolation between
// order statistics).
#pragma once

#include "app/runner/study_summary.h"

#include <string>
#include <vector>

namespace vexa::runner {

// The replicates of a row: its replicates column, else --replicates, else 1.
int replicatesOf(const StudyVariant& variant, int optionReplicates);

// Whether the summary has the replicated layout: a replicates column or --replicates.
bool replicatedStudy(const std::vector<std::string>& studyColumns, int optionReplicates);

// The p-quantile (0 to 1) of values, linear between order statistics.
double quantileOf(std::vector<double> values, double p);

// One row of the replicated layout from the rows of its replicates (from
// summaryRowOfRun): the head of the first, Replicates and Streams, then for each design
// value its mean and band, then the first replicate's file names. A value missing from any
// replicate (no rocks past a point) stays empty.
StudySummaryRow combineReplicates(const std::vector<StudySummaryRow>& replicates,
                                  const StudyVariant& variant,
                                  const std::vector<std::string>& studyColumns);

// The header of the replicated layout from the plain one.
std::vector<std::string> replicatedColumns(const std::vector<std::string>& plainColumns);

} // namespace vexa::runner
