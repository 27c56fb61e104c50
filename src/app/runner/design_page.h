// The design page of a catchment study's PDF reports, from its design groups and chart.
#pragma once

#include "app/runner/design_table.h"
#include "io/study_design_page.h"

#include <string>
#include <vector>

namespace vexa::runner {

// For each group its settings and the width for 90, 95 and 99 % retained, to a tenth,
// with the band's narrow and wide ends; lengthUnit names the widths' unit.
StudyDesignPage studyDesignPage(const std::vector<DesignGroup>& groups, std::string chartPng,
                                const std::string& lengthUnit);

} // namespace vexa::runner
