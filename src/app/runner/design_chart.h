// design.png: the retained share against the ditch width, one curve per group with its
// 5-95 % band, the 90, 95 and 99 % lines, and a legend of group numbers (design.csv
// names each group).
#pragma once

#include "app/runner/design_table.h"

#include <string>
#include <vector>

namespace vexa::runner {

std::string designChartPng(const std::vector<DesignGroup>& groups);

// The same chart with its own axis titles and one legend line per group, in the capitals,
// digits and marks of the chart's pixel font.
struct ChartTitles
{
    std::string x;
    std::string y;
    std::vector<std::string> legend;
};
std::string shareChartPng(const std::vector<DesignGroup>& groups, const ChartTitles& titles);

} // namespace vexa::runner
