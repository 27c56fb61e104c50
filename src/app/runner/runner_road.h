// The runner's road for one run, shared by a single run and every variant of a study:
// open the input, check it and the settings as the screens do, run; then write the
// requested outputs.
#pragma once

#include "app/runner/design_options.h"
#include "app/runner/pdf_report_hook.h"
#include "app/runner/runner.h"
#include "app/runner/runner_options.h"
#include "io/rock_record_scratch.h"
#include "io/run_checks.h"
#include "model/run_results.h"
#include "model/run_settings.h"
#include "model/slope_project.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace vexa::runner {

struct RunnerRun
{
    int status = ExitDone;
    // The option whose setting the screens refused ("--rocks"); empty when the input
    // file itself was refused or the failure was not a refusal.
    std::string refusedOption;
    SlopeProject project;
    RunSettingTexts texts; // as the screens left them after their checks
    RunSettings settings;
    RunResults results; // complete with every point's distributions when status is done
    // The run's picture for the PDF report, when options ask for one; it reads project
    // when it writes, so a run is filled in place and never moved.
    std::unique_ptr<PdfReportRun> pdf;
    DesignChoices design;
    // Every rock's record, when an output shows them.
    std::unique_ptr<RockRecordScratch> rocks;
};

// Messages go to err. Safe to call from several threads at once: each call has its own
// project, random source and results (environment.progress should be off then).
void openCheckAndRun(const RunnerOptions& options, std::ostream& err,
                     const RunnerEnvironment& environment, RunnerRun& run);

// The results file, the report, the CSV tables and the JSON document that options ask
// for; the first failure is reported on err and ends the writing.
int writeRunOutputs(const RunnerOptions& options, const RunnerRun& run, std::ostream& err);

} // namespace vexa::runner
