// Loading the PDF library with the dynamic loader.
#include "app/runner/pdf_report_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace vexa::runner {

LoadedPdfReports::LoadedPdfReports(std::vector<std::string> libraryPaths)
    : paths_(std::move(libraryPaths))
{
}

LoadedPdfReports::~LoadedPdfReports() = default;

std::string LoadedPdfReports::prepare()
{
    std::call_once(loaded_, [this] {
        std::string tried;
        for (const std::string& path : paths_) {
            void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!library) {
                tried += std::string("\n  ") + dlerror();
                continue;
            }
            auto entry = reinterpret_cast<PdfReportsEntry>(dlsym(library, kPdfReportsEntry));
            if (!entry) {
                tried += "\n  " + path + ": no " + kPdfReportsEntry;
                continue;
            }
            reports_.reset(entry());
            return;
        }
        failure_ = "the PDF report library could not be loaded:" + tried;
    });
    return reports_ ? reports_->prepare() : failure_;
}

std::unique_ptr<PdfReportRun> LoadedPdfReports::makeRun(const SlopeProject& project,
                                                        sim::RunObserver& next)
{
    return reports_ ? reports_->makeRun(project, next) : nullptr;
}

FileOutcome LoadedPdfReports::writeCalibration(const std::string& path,
                                               const CalibrationReport& report)
{
    return reports_ ? reports_->writeCalibration(path, report) : FileOutcome{FileCondition::Other, 0};
}

std::vector<std::string> pdfLibraryPaths(const std::string& fileName,
                                         const std::string& installedRelative)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {fileName};
    const std::filesystem::path folder = program.parent_path();
    return {(folder / fileName).string(), (folder / installedRelative).lexically_normal().string()};
}

} // namespace vexa::runner
