// The PDF library's entry point, which vexa-run looks up after loading it
// (app/runner/pdf_report_loader.h).
#include "app/runner/pdf_report_loader.h"
#include "app/runner_pdf/runner_pdf.h"

extern "C" __attribute__((visibility("default"))) vexa::runner::PdfReports* vexaRunMakePdfReports()
{
    static_assert(std::is_same_v<decltype(&vexaRunMakePdfReports), vexa::runner::PdfReportsEntry>);
    return vexa::runner::makePdfReports().release();
}
