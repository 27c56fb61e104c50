// The runner's PDF report over the desktop program's writer.
#include "app/runner_pdf/runner_pdf.h"

#include "ui/platform/design_fonts.h"
#include "ui/report/pdf_report.h"
#include "ui/slopeview/path_capture.h"

#include <QApplication>

namespace vexa::runner {

namespace {

class QtPdfReportRun : public PdfReportRun
{
  public:
    QtPdfReportRun(const SlopeProject& project, sim::RunObserver& next) : capture_(project, next) {}

    sim::RunObserver& observer() override { return capture_; }

    FileOutcome write(const std::string& path, const ReportTexts& texts,
                      const RunResults& results) override
    {
        // The charts are widgets, so the report needs an application object; the
        // runner has none until it writes a report.
        std::unique_ptr<QApplication> application;
        if (!QCoreApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char name[] = "vexa-run";
            static char* argv[] = {name, nullptr};
            application = std::make_unique<QApplication>(argc, argv);
            installDesignFontSubstitutes();
        }
        PdfReportContent content;
        content.texts = texts;
        content.results = results;
        content.profile = capture_.printedInput();
        return writePdfReport(path, content);
    }

  private:
    PathCaptureObserver capture_;
};

} // namespace

PdfReportMaker pdfReportMaker()
{
    return
        [](const SlopeProject& project, sim::RunObserver& next) -> std::unique_ptr<PdfReportRun> {
            return std::make_unique<QtPdfReportRun>(project, next);
        };
}

} // namespace vexa::runner
