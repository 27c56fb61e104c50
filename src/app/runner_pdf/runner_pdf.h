// vexa-run's PDF report: the desktop program's report writer, run without a screen.
#pragma once

#include "app/runner/pdf_report_hook.h"

#include <memory>

namespace vexa::runner {

// The reports of the PDF library (runner_pdf_module.cpp), which vexa-run loads for a PDF
// only; tests link them directly. A report is drawn under a QApplication on the
// offscreen platform (unless a platform is set), made by prepare() when the process has
// none and kept until the reports and their runs are dropped.
std::unique_ptr<PdfReports> makePdfReports();

} // namespace vexa::runner
