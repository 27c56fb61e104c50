// The PDF reports of vexa-run as a library loaded when the first report is readied, so
// that a run without --pdf loads no part of the desktop toolkit.
#pragma once

#include "app/runner/pdf_report_hook.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vexa::runner {

// The name of the function the library gives its reports by.
inline constexpr const char* kPdfReportsEntry = "vexaRunMakePdfReports";
using PdfReportsEntry = PdfReports* (*)();

class LoadedPdfReports : public PdfReports
{
  public:
    // The library is looked for at each path in turn.
    explicit LoadedPdfReports(std::vector<std::string> libraryPaths);
    ~LoadedPdfReports() override;

    // Loads the library (once) and readies its reports; why not, when it cannot.
    std::string prepare() override;
    // After a prepare() that succeeded.
    std::unique_ptr<PdfReportRun> makeRun(const SlopeProject& project,
                                          sim::RunObserver& next) override;
    FileOutcome writeCalibration(const std::string& path,
                                 const CalibrationReport& report) override;

  private:
    std::vector<std::string> paths_;
    std::once_flag loaded_;
    std::string failure_;
    // Never unloaded: the toolkit keeps threads and handlers until the process ends.
    std::unique_ptr<PdfReports> reports_;
};

// Where vexa-run looks for its PDF library: beside the program (a build folder), then
// at installedRelative from the program's folder.
std::vector<std::string> pdfLibraryPaths(const std::string& fileName,
                                         const std::string& installedRelative);

} // namespace vexa::runner
