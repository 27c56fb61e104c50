// frmLast's two saves: the results file and the text report.
#include "analysis/distributions.h"
#include "io/results_file.h"
#include "io/text_report.h"
#include "ui/final/report_gathering.h"
#include "ui/results/result_pages.h"
#include "ui/shell/session.h"

namespace vexa {

void ResultPages::saveResults()
{
    RunResults& r = results();
    // The file holds every chart the paging builds; one passed over by Back is built now.
    for (int point = 2; point <= 3; ++point) {
        if (!r.hasData(point))
            continue;
        const size_t k = static_cast<size_t>(point);
        if (r.bounceChart[k].points.empty())
            analysis::buildBounceDistribution(r, point);
        if (r.velocityChart[k].points.empty())
            analysis::buildVelocityDistribution(r, point);
    }
    writeResultsFile(r, session_.project.currentPath, r.remarks, session_.saveAsPlatform());
}

void ResultPages::saveReport()
{
    const ReportTexts texts = gatherReportTexts(session_);
    writeTextReport(texts, results(), session_.project.currentPath, session_.saveAsPlatform());
}

} // namespace vexa
