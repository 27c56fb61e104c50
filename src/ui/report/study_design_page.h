// The catchment study's page in each of its variants' PDF reports: the study's design
// chart (design.png) and each group's widths for 90, 95 and 99 % retained.
#pragma once

#include "io/study_design_page.h"
#include "ui/platform/printer_surface.h"

#include <functional>
#include <vector>

namespace vexa {

// Adds the page; it keeps its own copy of the page's texts and chart.
void addStudyDesignPage(std::vector<std::function<void(PrinterSurface&)>>& pages,
                        const StudyDesignPage& page);

} // namespace vexa
