// The texts of the text report, gathered from the screens that show them.
#pragma once

#include "io/report_texts.h"

namespace vexa {

class Session;

// Preview part A's fields, preview part B's cells (read through moveToCell), the
// setup screens' fields and unit labels, the result pages' remarks and column units.
ReportTexts gatherReportTexts(Session& session);

} // namespace vexa
