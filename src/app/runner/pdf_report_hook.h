// The runner's side of the PDF report. The report needs the desktop toolkit's
// painting, so it lives in a library of its own (app/runner_pdf) that vexa-run loads
// only for a PDF (pdf_report_loader.h); this part of the runner stays free of the toolkit.
#pragma once

#include "io/calibration_report.h"
#include "io/file_errors.h"
#include "io/report_front.h"
#include "io/report_texts.h"
#include "io/study_design_page.h"
#include "model/run_results.h"
#include "model/slope_project.h"
#include "sim/run_observer.h"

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
    // The report's pages, counted up to limit + 1 (0: it cannot be drawn). On the main
    // thread.
    virtual int pageCount(const ReportTexts& texts, const RunResults& results, int limit) = 0;
    // Writes the report of the finished run (a temporary file renamed over path when
    // complete). On the main thread.
    virtual FileOutcome write(const std::string& path, const ReportTexts& texts,
                              const RunResults& results) = 0;
    // Makes the report a deliverable: title page, design summary and assumptions before
    // the printed pages. Before write.
    virtual void setFront(const ReportFront& front) { (void)front; }
    // Adds a catchment study's design page after the front pages. Before write.
    virtual void setStudyDesign(const StudyDesignPage& page) { (void)page; }
};

// The reports of a program built with them: one object for the whole process.
class PdfReports
{
  public:
    virtual ~PdfReports() = default;
    // Readies the painting the reports need. On the main thread, before the first run
    // that makes a report starts (a study's runs start on worker threads). Empty when
    // ready, else why the reports cannot be made.
    virtual std::string prepare() = 0;
    // The PdfReportRun of a run of project whose observer calls go on to next; both
    // must outlive it. On any thread.
    virtual std::unique_ptr<PdfReportRun> makeRun(const SlopeProject& project,
                                                  sim::RunObserver& next) = 0;
    // Writes a calibration's report (a temporary file renamed over path when complete).
    // On the main thread, after a prepare() that succeeded.
    virtual FileOutcome writeCalibration(const std::string& path,
                                         const CalibrationReport& report) = 0;
};

} // namespace vexa::runner
