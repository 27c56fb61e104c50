// design.png: the retained share against the ditch width, one curve per group with its
// 5-95 % band, the 90, 95 and 99 % lines, and a legend of group numbers (design.csv
// names each group).
#pragma once

#include "app/runner/design_table.h"

#include <string>
#include <vector>

namespace vexa::runner {

std::string designChartPng(const std::vector<DesignGroup>& groups);

} // namespace vexa::runner
