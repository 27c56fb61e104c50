// The analysis point pages filled with their texts (ui/pages/point_page_texts.h).
#include "ui/results/point_fill.h"

#include "analysis/page_captions.h"
#include "analysis/statistics_texts.h"
#include "ui/platform/latin_text.h"
#include "ui/results/point_pages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vexa {

namespace {
QString title(int point)
{
    return latinText(analysis::pointTitle(point));
}
} // namespace

void fillPointPages(PointDataPage& data, StatisticsPage& stats, const RunResults& results,
                    int point, const QString& path, const QString& remarks)
{
    const QString pointName = title(point);
    const AnalysisPointPageTexts t = analysisPointPageTexts(results, point, path, remarks);

    data.txtRemarks->setPlainText(t.remarks);
    data.lblAnalysisPoint->setText(t.analysisPoint);
    data.txtStats->setText(pointName);
    data.lblRocksPast->setText(t.rocksPast);
    data.lblVelocity->setText(t.velocityHead);
    data.lblBounceHeight->setText(t.bounceHead);
    data.lblKinetic->setText(t.kineticHead);
    data.lblMaxVelocity->setText(t.maxVelocity);
    data.lblAvgVelocity->setText(t.avgVelocity);
    data.lblMinVelocity->setText(t.minVelocity);
    data.lblSDVelocity->setText(t.sdVelocity);
    data.lblMaxBH->setText(t.maxBounce);
    data.lblAvgBH->setText(t.avgBounce);
    data.lblGMeanBH->setText(t.gMeanBounce);
    data.lblSDBH->setText(t.sdBounce);
    data.lblMaxKE->setText(t.maxKinetic);
    data.lblAvgKE->setText(t.avgKinetic);
    data.lblSDKE->setText(t.sdKinetic);
    data.setWindowTitle(dataCaption(point, path));

    const StatisticsPageTexts st = statisticsPageTexts(results, point, path);
    stats.txtStats->setText(pointName);
    stats.lblAnalysisPoint->setText(st.analysisPoint);
    stats.lblRocksPast->setText(st.rocksPast);
    stats.lblTitles->setText(latinText(analysis::statisticsHeadingLine(results.units)));
    for (size_t i = 0; i < 5; ++i) {
        stats.lblVelocity[i]->setText(st.velocity[i]);
        stats.lblEnergy[i]->setText(st.energy[i]);
        stats.lblBounce[i]->setText(st.bounce[i]);
    }
    stats.alignColumns();
    stats.setWindowTitle(statisticsCaption(point, path));
}

void fillNoDataPage(NoPointDataPage& page, const RunResults& results, int point,
                    const QString& path, const QString& remarks)
{
    const NoDataPageTexts t = noDataPageTexts(results, point, path, remarks);
    page.txtRemarks->setPlainText(t.remarks);
    page.setWindowTitle(dataCaption(point, path));
    page.lblAnalysisPoint->setText(t.analysisPoint);
    page.txtStats->setText(title(point));
    page.lblBanner->setText(t.banner);
}

void setRockLine(PointDataPage& data, StatisticsPage& stats, const QString& line)
{
    data.lblRockInfo->setText(line);
    stats.lblRockInfo->setText(line);
}

} // namespace vexa
