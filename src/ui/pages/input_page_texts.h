// The texts of the printed input file and simulation specifications pages, from the
// report texts: the input and the settings as the screens' models hold them.
#pragma once

#include "io/report_texts.h"
#include "ui/pages/page_texts.h"

namespace vexa {

InputFileTexts inputFileTexts(const ReportTexts& texts);
SimulationSpecificationsTexts simulationSpecificationsTexts(const ReportTexts& texts);

} // namespace vexa
