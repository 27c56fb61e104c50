// vexa-run's messages on the error stream.
#include "app/runner/runner_messages.h"

#include "app/runner/runner.h"
#include "sim/run_simulation.h"

#include <cctype>
#include <ostream>

namespace vexa::runner {

void printMessage(std::ostream& err, const std::string& title, const std::string& message,
                  int topic, const std::string& where)
{
    std::string text = message;
    for (char& c : text) {
        if (c == '\r')
            c = '\n';
    }
    err << "vexa-run: " << title << ": " << text << "\n  (help topic " << topic;
    if (!where.empty())
        err << "; " << where;
    err << ")\n";
}

// The system's message, then what the operating system said about it.
int fileError(std::ostream& err, FileErrorTable table, const FileOutcome& outcome,
              const std::string& path)
{
    if (auto m = fileErrorMessage(table, outcome.condition)) {
        std::string message = m->message;
        if (std::string reason = failureReason(outcome); !reason.empty()) {
            // After a sentence the reason is one of its own.
            if (message.back() == '.')
                reason.front() =
                    static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
            message += (message.back() == '.' ? " " : ": ") + reason;
        }
        printMessage(err, m->title, message, m->helpTopic, path);
    }
    return ExitFileError;
}

int runFailed(std::ostream& err)
{
    printMessage(err, "Error", sim::kRunFailureMessage, 230);
    return ExitRunFailed;
}

} // namespace vexa::runner
