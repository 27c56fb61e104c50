// The front pages as entries of the report's page list.
#include "ui/report/front_page_list.h"

#include "ui/platform/path_names.h"
#include "ui/report/report_slope_page.h"

#include <QFileInfo>

namespace vexa {

void addFrontPages(std::vector<std::function<void(PrinterSurface&)>>& pages,
                   const FrontPageFacts& facts, const ReportTexts& texts, const RunResults& results,
                   const SlopeProject* project, std::shared_ptr<const PathDensity> density)
{
    // The page functions outlive this call: they hold their own copies.
    // Each on a clean painter state, whatever the page before left.
    const auto page = [](PrinterSurface& s, const auto& draw) {
        QPainter* p = s.painter();
        if (!p)
            return;
        p->save();
        p->resetTransform();
        p->setPen(Qt::black);
        draw(*p);
        p->restore();
    };
    // The texts are built once, for the counting pass and the drawing alike.
    pages.push_back([page, t = titlePageTexts(facts, texts, results)](PrinterSurface& s) {
        page(s, [&](QPainter& p) { drawFrontPage(p, t); });
    });
    pages.push_back([page, t = designSummaryTexts(facts, results)](PrinterSurface& s) {
        page(s, [&](QPainter& p) { drawDesignSummaryPage(p, t); });
    });
    if (project && density) {
        pages.push_back([page, project, density, &results](PrinterSurface& s) {
            page(s, [&](QPainter& p) { drawReportSlopePage(p, *project, *density, results); });
        });
    }
    pages.push_back([page, t = assumptionsTexts(results)](PrinterSurface& s) {
        page(s, [&](QPainter& p) { drawFrontPage(p, t); });
    });
    if (!results.variability.empty()) {
        pages.push_back([page, t = variabilityTexts(results)](PrinterSurface& s) {
            page(s, [&](QPainter& p) { drawFrontPage(p, t); });
        });
    }
}

QString deliverableFooter(const ReportTexts& texts)
{
    return QFileInfo(pathText(texts.currentPath)).fileName() + QStringLiteral("    ") +
           reportDate();
}

} // namespace vexa
