// The runner's design options read into numbers: the stop speed, the retention curve's
// step and reference X, and the title block (options before the --title-block file).
#pragma once

#include "analysis/retention_curve.h"
#include "app/runner/runner_options.h"
#include "model/run_settings.h"
#include "model/title_block.h"

#include <cstdint>
#include <iosfwd>

namespace vexa::runner {

struct DesignChoices
{
    double stopSpeed = kDefaultStopSpeed;
    analysis::RetentionOptions retention;
    TitleBlock titleBlock;
    std::uint32_t seed = 0;    // the run's own, for the outputs written after it
    bool stepGiven = false;    // --runout-step
    bool recordsRocks = false; // --rocks-csv, --csv or --json: each rock's record is kept
};

// ExitDone, or the exit status after a message on err (a refused number, a title block
// file that cannot be read or holds a bad line).
int readDesignChoices(const RunnerOptions& options, DesignChoices& choices, std::ostream& err);

// ExitDone, or ExitRefused with a message when the step given would make the curve of a
// slope ending at lastEndX too long. The default step of one unit is widened to the
// smallest power of ten that fits instead, so that a long slope still runs.
int fitRetentionStep(DesignChoices& choices, double lastEndX, std::ostream& err);

} // namespace vexa::runner
