// The runner's PDF report over the desktop program's writer.
#include "app/runner_pdf/runner_pdf.h"

#include "ui/platform/design_fonts.h"
#include "ui/report/calibration_report_page.h"
#include "ui/report/path_density.h"
#include "ui/report/pdf_report.h"
#include "ui/slopeview/path_capture.h"

#include <QApplication>

#include <optional>

namespace vexa::runner {

namespace {

// The charts draw through the graphics view, so a report needs an application object;
// the runner has none until it writes its first report, and then keeps it for the
// others (a study writes one per variant) until the maker is dropped.
class ReportApplication
{
  public:
    void ensure()
    {
        if (QCoreApplication::instance())
            return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QApplication>(argc_, argv_);
        installDesignFontSubstitutes();
    }

  private:
    int argc_ = 1;
    char name_[9] = "vexa-run";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

class QtPdfReportRun : public PdfReportRun
{
  public:
    QtPdfReportRun(const SlopeProject& project, sim::RunObserver& next,
                   std::shared_ptr<ReportApplication> application)
        : capture_(project, next), density_(project, capture_), application_(std::move(application))
    {
    }

    sim::RunObserver& observer() override { return density_; }

    int pageCount(const ReportTexts& texts, const RunResults& results, int limit) override
    {
        return pdfReportPages(contentOf(texts, results), limit);
    }

    FileOutcome write(const std::string& path, const ReportTexts& texts,
                      const RunResults& results) override
    {
        return writePdfReport(path, contentOf(texts, results));
    }

    void setFront(const ReportFront& front) override { front_ = front; }
    void setStudyDesign(const StudyDesignPage& page) override { studyDesign_ = page; }

  private:
    PdfReportContent contentOf(const ReportTexts& texts, const RunResults& results)
    {
        application_->ensure();
        PdfReportContent content;
        content.texts = texts;
        content.results = results;
        content.profile = capture_.printedInput();
        content.front = front_;
        content.density = density_.density();
        content.studyDesign = studyDesign_;
        return content;
    }

    PathCaptureObserver capture_;
    PathDensityObserver density_;
    std::shared_ptr<ReportApplication> application_;
    std::optional<ReportFront> front_;
    std::optional<StudyDesignPage> studyDesign_;
};

class QtPdfReports : public PdfReports
{
  public:
    std::string prepare() override
    {
        application_->ensure();
        return {};
    }
    std::unique_ptr<PdfReportRun> makeRun(const SlopeProject& project,
                                          sim::RunObserver& next) override
    {
        return std::make_unique<QtPdfReportRun>(project, next, application_);
    }
    FileOutcome writeCalibration(const std::string& path,
                                 const CalibrationReport& report) override
    {
        application_->ensure();
        return writeCalibrationPdf(path, report);
    }

  private:
    std::shared_ptr<ReportApplication> application_ = std::make_shared<ReportApplication>();
};

} // namespace

std::unique_ptr<PdfReports> makePdfReports()
{
    return std::make_unique<QtPdfReports>();
}

} // namespace vexa::runner
