// How vexa-run reports: the screens' message boxes as lines on the error stream, with
// their title, help topic and where the problem is.
#pragma once

#include "io/file_errors.h"

#include <iosfwd>
#include <string>

namespace vexa::runner {

// "vexa-run: TITLE: MESSAGE" and "(help topic N; WHERE)" below it.
void printMessage(std::ostream& err, const std::string& title, const std::string& message,
                  int topic, const std::string& where = {});

// The system's message for a file failure, then the operating system's reason; returns
// the file error exit status.
int fileError(std::ostream& err, FileErrorTable table, const FileOutcome& outcome,
              const std::string& path);

// The run's one failure message; returns the failed run's exit status.
int runFailed(std::ostream& err);

} // namespace vexa::runner
