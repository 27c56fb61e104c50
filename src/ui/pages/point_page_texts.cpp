// The texts of the analysis point pages, in the display forms of the statistics.
#include "ui/pages/point_page_texts.h"

#include "analysis/page_captions.h"
#include "analysis/statistics_texts.h"
#include "model/display_forms.h"
#include "ui/platform/latin_text.h"

namespace vexa {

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

PointPageHead pointPageHead(const RunResults& results, int point, const QString& path)
{
    return {path, pointLine(results, point), latinText(results.rockDescription)};
}

AnalysisPointPageTexts analysisPointPageTexts(const RunResults& results, int point,
                                              const QString& path, const QString& remarks)
{
    const size_t k = static_cast<size_t>(point);
    const analysis::DataPageTexts v =
        analysis::dataPageTexts(results.tally[k], results.statistics[k]);
    const QString maxHead = QStringLiteral("Maximum: ");
    const QString avgHead = QStringLiteral("Average: ");
    const QString sdHead = QStringLiteral("Std. Dev.: ");
    AnalysisPointPageTexts t;
    static_cast<PointPageHead&>(t) = pointPageHead(results, point, path);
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
    t.remarks = remarks;
    return t;
}

StatisticsPageTexts statisticsPageTexts(const RunResults& results, int point, const QString& path)
{
    const size_t k = static_cast<size_t>(point);
    StatisticsPageTexts t;
    static_cast<PointPageHead&>(t) = pointPageHead(results, point, path);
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

NoDataPageTexts noDataPageTexts(const RunResults& results, int point, const QString& path,
                                const QString& remarks)
{
    NoDataPageTexts t;
    static_cast<PointPageHead&>(t) = pointPageHead(results, point, path);
    t.banner = latinText(analysis::noRocksPastBanner(point));
    t.remarks = remarks;
    return t;
}

} // namespace vexa
