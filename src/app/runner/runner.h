// vexa-run without its main(): read the input file, check it and the settings as the
// screens do, run, write the results file and the report, print the summary.
#pragma once

#include "app/runner/pdf_report_hook.h"

#include <atomic>
#include <iosfwd>
#include <string>
#include <vector>

namespace vexa::runner {

enum ExitStatus : int {
    ExitDone = 0,
    ExitFileError = 1, // the input could not be read or an output not written
    ExitRefused = 2,   // a bad option, or an entry refused by the screens' checks
    ExitRunFailed = 3, // the run's one failure path
    ExitInterrupted = 130,
};

struct RunnerEnvironment
{
    // Set by the user's end (Ctrl+C); the run stops before the next rock.
    const std::atomic<bool>* interrupted = nullptr;
    // Show a progress line on err (only when err is a terminal).
    bool progress = false;
    // --pdf: null when the program was built without the report.
    PdfReports* pdfReports = nullptr;
    // Keep every rock's record although no output option asks for them (the Python
    // module hands them back as the rocks table).
    bool recordsRocks = false;
};

// args: the arguments after the program name.
int runVexaRun(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const RunnerEnvironment& environment = {});

} // namespace vexa::runner
