// vexa-run's PDF report: the desktop program's report writer, run without a screen.
#pragma once

#include "app/runner/pdf_report_hook.h"

namespace vexa::runner {

// The maker main() plugs into RunnerEnvironment::pdfReport. A report is drawn under a
// QApplication on the offscreen platform (unless a platform is set), made at the first
// write when the process has none and kept until the maker and its runs are dropped.
PdfReportMaker pdfReportMaker();

} // namespace vexa::runner
