// The texts of the analysis point pages, in the display forms of the statistics.
#include "ui/results/point_fill.h"

#include "analysis/page_captions.h"
#include "analysis/statistics_texts.h"
#include "model/display_forms.h"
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

QString pointLine(const RunResults& results, int point)
{
    const size_t k = static_cast<size_t>(point);
    return latinText(
        analysis::analysisPointLine(point, results.analysisPointX[k], results.tally[k].groundY));
}

// The captions end with the path; the path is put on as the page's own text so that
// any name a file system gives shows as it is.
QString dataCaption(int point, const QString& path)
{
    return latinText(analysis::dataPageCaption(point, {})) + path;
}

QString statisticsCaption(int point, const QString& path)
{
    return latinText(analysis::statisticsPageCaption(point, {})) + path;
}

QString fullStatisticsCaption(int point, const QString& path)
{
    return latinText(analysis::fullStatisticsPageCaption(point, {})) + path;
}

AnalysisPointPageTexts analysisPointPageTexts(const RunResults& results, int point,
                                              const QString& path)
{
    const size_t k = static_cast<size_t>(point);
    const analysis::DataPageTexts v =
        analysis::dataPageTexts(results.tally[k], results.statistics[k]);
    const QString maxHead = QStringLiteral("Maximum: ");
    const QString avgHead = QStringLiteral("Average: ");
    const QString sdHead = QStringLiteral("Std. Dev.: ");
    AnalysisPointPageTexts t;
    t.filePath = path;
    t.analysisPoint = pointLine(results, point);
    t.rockInfo = latinText(results.rockDescription);
    t.rocksPast = latinText(analysis::rocksPassingText(results.tally[k].count));
    t.velocityHead = latinText(analysis::velocityCaption(results.units));
    t.bounceHead = latinText(analysis::bounceCaption(results.units));
    t.kineticHead = latinText(analysis::energyCaption(results.units));
    t.maxVelocity = maxHead + latinText(v.maxVelocity);
    t.avgVelocity = avgHead + latinText(v.averageVelocity);
    t.minVelocity = QStringLiteral("Minimum: ") + latinText(v.minVelocity);
    t.sdVelocity = sdHead + latinText(v.sdVelocity);
    t.maxBounce = maxHead + latinText(v.maxBounce);
    t.avgBounce = avgHead + latinText(v.averageBounce);
    t.gMeanBounce = QStringLiteral("G. Mean: ") + latinText(v.geometricMeanBounce);
    t.sdBounce = sdHead + latinText(v.geometricSdBounce);
    t.maxKinetic = maxHead + latinText(v.maxEnergy);
    t.avgKinetic = avgHead + latinText(v.averageEnergy);
    t.sdKinetic = sdHead + latinText(v.sdEnergy);
    t.remarks = latinText(results.remarks);
    return t;
}

StatisticsPageTexts statisticsPageTexts(const RunResults& results, int point, const QString& path)
{
    const size_t k = static_cast<size_t>(point);
    StatisticsPageTexts t;
    t.filePath = path;
    t.analysisPoint = pointLine(results, point);
    t.rockInfo = latinText(results.rockDescription);
    t.rocksPast = latinText(analysis::rocksPassingText(results.tally[k].count));
    const UnitTexts& u = unitTexts(results.units);
    t.velocityUnit = QString::fromLatin1(u.velocity);
    t.energyUnit = QString::fromLatin1(u.energy);
    t.lengthUnit = QString::fromLatin1(u.length);
    const analysis::PercentileTexts p = analysis::percentileTexts(results.statistics[k]);
    for (size_t i = 0; i < 5; ++i) {
        t.velocity[i] = latinText(p.velocity[i]);
        t.energy[i] = latinText(p.energy[i]);
        t.bounce[i] = latinText(p.bounce[i]);
    }
    return t;
}

NoDataPageTexts noDataPageTexts(const RunResults& results, int point, const QString& path)
{
    NoDataPageTexts t;
    t.filePath = path;
    t.analysisPoint = pointLine(results, point);
    t.rockInfo = latinText(results.rockDescription);
    t.banner = latinText(analysis::noRocksPastBanner(point));
    t.remarks = latinText(results.remarks);
    return t;
}

void fillPointPages(PointDataPage& data, StatisticsPage& stats, const RunResults& results,
                    int point, const QString& path)
{
    const QString pointName = title(point);
    const AnalysisPointPageTexts t = analysisPointPageTexts(results, point, path);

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
                    const QString& path)
{
    const NoDataPageTexts t = noDataPageTexts(results, point, path);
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
