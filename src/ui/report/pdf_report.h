// The whole report as one PDF: the pages the Print buttons make, in the order of the
// result sequence, each from the same page body as its print job, with a footer.
#pragma once

#include "io/file_errors.h"
#include "io/report_front.h"
#include "io/report_texts.h"
#include "io/study_design_page.h"
#include "model/run_results.h"
#include "ui/report/path_density.h"
#include "ui/slopeview/slope_image_output.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace vexa {

struct PdfReportContent
{
    // The input file's texts, the run's settings and the result pages' remarks.
    ReportTexts texts;
    RunResults results;
    // The slope profile page with the run's paths; nothing leaves the page out (results
    // read from a file know no slope).
    std::optional<PrintedProfileInput> profile;
    // Results read from a file carry no input file and no run settings: false leaves
    // out the two pages of them, which would print empty.
    bool inputKnown = true;
    // The deliverable: a title page, the design summary and the assumptions before the
    // printed pages, which follow as the appendix; every footer then gives the input
    // file's name and the date instead of its path. Nothing: the printed pages alone.
    std::optional<ReportFront> front;
    // The run's path density: the deliverable's own slope page, when there is one.
    std::shared_ptr<const PathDensity> density;
    // A catchment study's design page, after the front pages (a study's variants only).
    std::optional<StudyDesignPage> studyDesign;
};

// The document; empty when it could not be drawn. Needs a QGuiApplication (the charts
// need a QApplication) and runs on its thread.
QByteArray pdfReportBytes(const PdfReportContent& content);

// The pages of the document, counted by drawing it once; a count past limit stops at
// limit + 1, so that an absurdly long report is refused without being drawn (0: the
// document could not be drawn).
int pdfReportPages(const PdfReportContent& content, int limit);

// Writes the document through a temporary file renamed over path when complete.
FileOutcome writePdfReport(const std::string& path, const PdfReportContent& content);

} // namespace vexa
