// What the report's own first pages say beyond the results: the title block and what the
// run was made of (seed, settings as numbers, the retention curve's step and reference).
#pragma once

#include "io/run_description.h"
#include "model/title_block.h"

namespace vexa {

struct ReportFront
{
    TitleBlock titleBlock;
    RunDescription run;
};

} // namespace vexa
