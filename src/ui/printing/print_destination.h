// Where a print to a PDF file goes: a name made from the input file and the page, the
// folder remembered for the session, and the replace question for a file that exists.
#pragma once

#include "ui/platform/platform.h"

#include <QString>

#include <optional>

namespace vexa {

class Session;

// "<input stem>-<page>.pdf" in `folder`, else in the input file's folder when it exists,
// else in the working folder. page is a short lower-case name ("analysis-point-1").
QString proposedPrintFile(const QString& inputPath, const QString& page, const QString& folder);

// A page name from a caption: lower case, runs of other characters as one "-"
// ("A.P. 1 Velocity Distribution" -> "a-p-1-velocity-distribution").
QString printPageName(const QString& caption);

// The print dialog, proposing the file for `page`. When the chosen printer is a file
// that exists, the user is asked before it is replaced (unless the dialog already
// asked); No shows the dialog again.
// Nothing when the user cancelled.
std::optional<PrintSetup> askPrintSetup(Session& session, const QString& page);

} // namespace vexa
