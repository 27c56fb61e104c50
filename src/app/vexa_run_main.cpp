// vexa-run: the main job on any machine, with or without a screen.
#include "app/runner/runner.h"
#ifdef VEXA_RUN_PDF_LIBRARY
#include "app/runner/pdf_report_loader.h"
#endif

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <memory>

namespace {

std::atomic<bool> interrupted{false};

extern "C" void onInterrupt(int)
{
    interrupted.store(true);
}

} // namespace

int main(int argc, char** argv)
{
    // A terminal closed (SIGHUP) or a stop asked by a scheduler or the system (SIGTERM)
    // ends the run as Ctrl+C does: nothing more is started and every temporary file is
    // removed on the way out.
    for (const int ending : {SIGINT, SIGTERM, SIGHUP})
        std::signal(ending, onInterrupt);
    // Under a file-size limit a write then fails with EFBIG, which the writers report
    // and clean up after, instead of the signal killing the program mid-save.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    vexa::runner::RunnerEnvironment environment;
    environment.interrupted = &interrupted;
    environment.progress = isatty(STDERR_FILENO) != 0;
#ifdef VEXA_RUN_PDF_LIBRARY
    vexa::runner::LoadedPdfReports reports(
        vexa::runner::pdfLibraryPaths(VEXA_RUN_PDF_LIBRARY, VEXA_RUN_PDF_INSTALLED));
    environment.pdfReports = &reports;
#endif
    return vexa::runner::runVexaRun(args, std::cout, std::cerr, environment);
}
