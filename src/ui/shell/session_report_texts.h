// The texts of the text report, the PDF report and the printed input pages, built from
// the session's models.
#pragma once

#include "io/report_texts.h"

namespace vexa {

class Session;

// Preview part A's fields and part B's cells while those screens are open (else the
// project's), the set-up fields and the unit labels they show, the result pages' remarks
// and the run's shape and units. Commits the value in part B's edit box first.
ReportTexts sessionReportTexts(Session& session);

} // namespace vexa
