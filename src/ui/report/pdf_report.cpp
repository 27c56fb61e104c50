// The PDF report: its page sequence over the shared page bodies, drawn twice (the
// first pass counts the pages for the footers).
#include "ui/report/pdf_report.h"

#include "analysis/distributions.h"
#include "io/safe_write.h"
#include "ui/pages/graph_designs.h"
#include "ui/pages/graph_page_drawing.h"
#include "ui/pages/input_page_texts.h"
#include "ui/pages/point_page_texts.h"
#include "ui/pages/table_page_texts.h"
#include "ui/platform/latin_text.h"
#include "ui/platform/path_names.h"
#include "ui/platform/printer_surface.h"
#include "ui/printing/page_bodies.h"
#include "ui/report/barrier_report_page.h"
#include "ui/report/front_page_list.h"
#include "ui/report/report_surface.h"
#include "ui/report/study_design_page.h"

#include <QPainter>

#include <functional>
#include <memory>
#include <vector>

namespace vexa {

namespace {

using ReportPage = std::function<void(PrinterSurface&)>;

// The graph page as Print Graph prints it.
void printGraph(PrinterSurface& surface, GraphId id, const ChartData& data, const QString& path)
{
    if (QPainter* painter = surface.painter())
        drawGraphPage(*painter, surface.device(), graphChart(id, data),
                      printedGraphTitle(id, path));
}

std::vector<ReportPage> reportPages(const PdfReportContent& c)
{
    const RunResults& r = c.results;
    const QString path = pathText(c.texts.currentPath);
    const QString remarks = latinText(c.texts.resultRemarks);
    std::vector<ReportPage> pages;
    if (c.front)
        addFrontPages(pages, frontPageFacts(*c.front, c.texts), c.texts, r,
                      c.profile ? c.profile->project : nullptr, c.density);
    if (c.studyDesign)
        addStudyDesignPage(pages, *c.studyDesign);
    if (c.inputKnown) {
        const InputFileTexts input = inputFileTexts(c.texts);
        pages.push_back([input](PrinterSurface& s) { printInputFile(s, input); });
        const SimulationSpecificationsTexts specs = simulationSpecificationsTexts(c.texts);
        pages.push_back([specs](PrinterSurface& s) { printSimulationSpecifications(s, specs); });
    }

    for (int point = 1; point <= kAnalysisPointCount; ++point) {
        if (!r.analysisPointDefined[static_cast<size_t>(point)])
            continue;
        if (!r.hasData(point)) {
            const NoDataPageTexts t = noDataPageTexts(r, point, path, remarks);
            pages.push_back([t](PrinterSurface& s) { printNoDataPage(s, t); });
            continue;
        }
        const AnalysisPointPageTexts data = analysisPointPageTexts(r, point, path, remarks);
        pages.push_back([data](PrinterSurface& s) { printAnalysisPointPage(s, data); });
        const StatisticsPageTexts stats = statisticsPageTexts(r, point, path);
        pages.push_back([stats](PrinterSurface& s) { printStatisticsPage(s, stats); });
    }

    // A page per barrier after the points' pages; a run without barriers has none.
    for (size_t i = 0; i < r.barriers.size() && i < r.barrierTally.size(); ++i) {
        const BarrierPageTexts barrier = barrierPageTexts(r, i, path);
        pages.push_back([barrier](PrinterSurface& s) {
            if (QPainter* painter = s.painter())
                drawBarrierPage(*painter, s.device(), barrier);
        });
    }

    // The graph sequence: every distribution of a point with rocks, then along the slope.
    for (int i = 0; i < kGraphPageCount; ++i) {
        const GraphId id = static_cast<GraphId>(i);
        const GraphPageDesign& d = graphDesign(id);
        const ChartData& data = graphData(r, id);
        if ((d.point != 0 && !r.hasData(d.point)) || data.points.empty())
            continue;
        pages.push_back([id, &data, path](PrinterSurface& s) { printGraph(s, id, data, path); });
    }

    const CellEndTableTexts cellEnd = cellEndTableTexts(r, path);
    pages.push_back([cellEnd](PrinterSurface& s) { printCellEndTable(s, cellEnd); });
    const RocksStoppedTableTexts stopped = rocksStoppedTableTexts(r, path);
    pages.push_back([stopped](PrinterSurface& s) { printRocksStoppedTable(s, stopped); });

    if (c.profile && c.profile->project) {
        const PrintedProfileInput& profile = *c.profile;
        pages.push_back([&profile](PrinterSurface& s) {
            QPainter* painter = s.painter();
            if (!painter)
                return;
            const QPaintDevice& device = s.device();
            drawPrintedSlopeProfile(*painter, QRectF(0, 0, device.width(), device.height()),
                                    profile);
        });
    }
    return pages;
}

// One pass over every page, each from a fresh page; the number of pages drawn, 0 when
// the document failed.
int drawReport(ReportPdfSurface& surface, const std::vector<ReportPage>& pages)
{
    bool first = true;
    for (const ReportPage& page : pages) {
        if (!first && !surface.newPage())
            return 0;
        first = false;
        page(surface);
        if (!surface.painter())
            return 0;
    }
    const int count = surface.pageCount();
    return surface.end() ? count : 0;
}

// The charts of points 2 and 3 are built when the paging reaches them; one the paging
// never reached is built here, on the report's own copy of the results.
PdfReportContent withEveryChart(const PdfReportContent& content)
{
    PdfReportContent c = content;
    analysis::buildMissingDistributions(c.results);
    return c;
}

} // namespace

int pdfReportPages(const PdfReportContent& content, int limit)
{
    const PdfReportContent c = withEveryChart(content);
    ReportPdfSurface counting(pathText(c.texts.currentPath), 0);
    counting.setPageLimit(limit);
    const int pages = drawReport(counting, reportPages(c));
    return counting.passedPageLimit() ? limit + 1 : pages;
}

QByteArray pdfReportBytes(const PdfReportContent& content)
{
    const PdfReportContent c = withEveryChart(content);
    const std::vector<ReportPage> pages = reportPages(c);
    const QString path = c.front ? deliverableFooter(c.texts) : pathText(c.texts.currentPath);
    int total = 0;
    {
        ReportPdfSurface counting(path, 0);
        total = drawReport(counting, pages);
    }
    if (total == 0)
        return {};
    ReportPdfSurface surface(path, total);
    if (drawReport(surface, pages) != total)
        return {};
    return surface.bytes();
}

FileOutcome writePdfReport(const std::string& path, const PdfReportContent& content)
{
    const QByteArray bytes = pdfReportBytes(content);
    if (bytes.isEmpty())
        return {FileCondition::Other, 0};
    return writeFileAtomically(path, std::string_view(bytes.constData(), bytes.size()));
}

} // namespace vexa
