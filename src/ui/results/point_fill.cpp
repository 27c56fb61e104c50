// The texts of the analysis point pages, in the display forms of the statistics.
#include "ui/results/point_fill.h"

#include "analysis/statistics_texts.h"
#include "model/display_forms.h"
#include "ui/results/point_pages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vexa {

namespace {
QString latin(const std::string& s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}
QString number(int point)
{
    return QString::number(point);
}
} // namespace

QString pointLine(const RunResults& results, int point)
{
    const size_t k = static_cast<size_t>(point);
    return QStringLiteral("Analysis Point ") + number(point) + QStringLiteral(": X = ") +
           latin(PaddedNumberText(results.analysisPointX[k])) + QStringLiteral(", Y = ") +
           latin(PaddedNumberText(roundHalfEven(results.tally[k].groundY)));
}

QString dataCaption(int point, const QString& path)
{
    return QStringLiteral("Analysis Point ") + number(point) + QStringLiteral(" Data  -  ") + path;
}

QString statisticsCaption(int point, const QString& path)
{
    return QStringLiteral("A.P. ") + number(point) + QStringLiteral(" Statistical Analysis  -  ") +
           path;
}

void fillPointPages(frmAnalysisPointData& data, frmStats& stats, const RunResults& results,
                    int point, const QString& path)
{
    const size_t k = static_cast<size_t>(point);
    const AnalysisPointTally& tally = results.tally[k];
    const AnalysisPointStatistics& st = results.statistics[k];
    const QString title = QStringLiteral("Analysis Point ") + number(point);
    const QString line = pointLine(results, point);
    const QString past = latin(analysis::rocksPassingText(tally.count));

    data.txtRemarks->setPlainText(latin(results.remarks));
    data.lblAnalysisPoint->setText(line);
    data.txtStats->setText(title);
    data.lblRocksPast->setText(past);
    data.lblVelocity->setText(latin(analysis::velocityCaption(results.units)));
    data.lblBounceHeight->setText(latin(analysis::bounceCaption(results.units)));
    data.lblKinetic->setText(latin(analysis::energyCaption(results.units)));
    const analysis::DataPageTexts v = analysis::dataPageTexts(tally, st);
    const QString maxHead = QStringLiteral("Maximum: ");
    const QString avgHead = QStringLiteral("Average: ");
    const QString sdHead = QStringLiteral("Std. Dev.: ");
    data.lblMaxVelocity->setText(maxHead + latin(v.maxVelocity));
    data.lblAvgVelocity->setText(avgHead + latin(v.averageVelocity));
    data.lblMinVelocity->setText(QStringLiteral("Minimum: ") + latin(v.minVelocity));
    data.lblSDVelocity->setText(sdHead + latin(v.sdVelocity));
    data.lblMaxBH->setText(maxHead + latin(v.maxBounce));
    data.lblAvgBH->setText(avgHead + latin(v.averageBounce));
    data.lblGMeanBH->setText(QStringLiteral("G. Mean: ") + latin(v.geometricMeanBounce));
    data.lblSDBH->setText(sdHead + latin(v.geometricSdBounce));
    data.lblMaxKE->setText(maxHead + latin(v.maxEnergy));
    data.lblAvgKE->setText(avgHead + latin(v.averageEnergy));
    data.lblSDKE->setText(sdHead + latin(v.sdEnergy));
    data.setWindowTitle(dataCaption(point, path));

    stats.txtStats->setText(title);
    stats.lblAnalysisPoint->setText(line);
    stats.lblRocksPast->setText(past);
    stats.lblTitles->setText(latin(analysis::statisticsHeadingLine(results.units)));
    const analysis::PercentileTexts p = analysis::percentileTexts(st);
    for (size_t i = 0; i < 5; ++i) {
        stats.lblVelocity[i]->setText(latin(p.velocity[i]));
        stats.lblEnergy[i]->setText(latin(p.energy[i]));
        stats.lblBounce[i]->setText(latin(p.bounce[i]));
    }
    stats.alignColumns();
    stats.setWindowTitle(statisticsCaption(point, path));
}

void fillNoDataPage(frmNoAnalysisPointData& page, const RunResults& results, int point,
                    const QString& path)
{
    page.txtRemarks->setPlainText(latin(results.remarks));
    page.setWindowTitle(dataCaption(point, path));
    page.lblAnalysisPoint->setText(pointLine(results, point));
    page.txtStats->setText(QStringLiteral("Analysis Point ") + number(point));
    page.lblBanner->setText(QStringLiteral("(NO ROCKS PAST ANALYSIS POINT ") + number(point) +
                            QStringLiteral(")"));
}

void setRockLine(frmAnalysisPointData& data, frmStats& stats, const QString& line)
{
    data.lblRockInfo->setText(line);
    stats.lblRockInfo->setText(line);
}

} // namespace vexa
