// The runner's side of the PDF report. The report needs the desktop toolkit's
// painting, so it lives in a library of its own that main() plugs in when the program
// is built with it; this part of the runner stays free of the toolkit.
#pragma once

#include "io/file_errors.h"
#include "io/report_texts.h"
#include "model/run_results.h"
#include "model/slope_project.h"
#include "sim/run_observer.h"

#include <functional>
#include <memory>
#include <string>

namespace vexa::runner {

// One per run (a study keeps one per variant).
class PdfReportRun
{
  public:
    virtual ~PdfReportRun() = default;
    // The observer to run with: it keeps the run's picture of the rock paths, in any
    // thread, and passes every call on to the observer it was made with.
    virtual sim::RunObserver& observer() = 0;
    // Writes the report of the finished run (a temporary file renamed over path when
    // complete). On the main thread.
    virtual FileOutcome write(const std::string& path, const ReportTexts& texts,
                              const RunResults& results) = 0;
};

// Makes the PdfReportRun of a run of project whose observer calls go on to next; both
// must outlive it. Empty in a build without the report.
using PdfReportMaker = std::function<std::unique_ptr<PdfReportRun>(const SlopeProject& project,
                                                                   sim::RunObserver& next)>;

} // namespace vexa::runner
