// The deliverable's own pages in the report's page list, ahead of the printed pages.
#pragma once

#include "io/report_texts.h"
#include "model/run_results.h"
#include "ui/platform/printer_surface.h"
#include "ui/report/front_pages.h"
#include "ui/report/path_density.h"

#include <functional>
#include <memory>
#include <vector>

namespace vexa {

// Title page, design summary, the slope page (with a project and a density), the
// assumptions; each draws on a fresh page of the surface. project and results must
// outlive the pages.
void addFrontPages(std::vector<std::function<void(PrinterSurface&)>>& pages,
                   const FrontPageFacts& facts, const ReportTexts& texts, const RunResults& results,
                   const SlopeProject* project, std::shared_ptr<const PathDensity> density);

// The footer of the deliverable: the input file's name (never its folders) and the date.
QString deliverableFooter(const ReportTexts& texts);

} // namespace vexa
