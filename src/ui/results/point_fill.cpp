// The analysis point pages filled with their texts (ui/pages/point_page_texts.h).
#include "ui/results/point_fill.h"

#include "analysis/page_captions.h"
#include "analysis/statistics_texts.h"
#include "ui/platform/latin_text.h"
#include "ui/results/point_pages.h"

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
    data.showTexts(analysisPointPageTexts(results, point, path, remarks), pointName);
    data.setWindowTitle(dataCaption(point, path));
    stats.showTexts(statisticsPageTexts(results, point, path), pointName,
                    latinText(analysis::statisticsHeadingLine(results.units)));
    stats.setWindowTitle(statisticsCaption(point, path));
}

void fillNoDataPage(NoPointDataPage& page, const RunResults& results, int point,
                    const QString& path, const QString& remarks)
{
    page.showTexts(noDataPageTexts(results, point, path, remarks), title(point));
    page.setWindowTitle(dataCaption(point, path));
}

void setRockLine(PointDataPage& data, StatisticsPage& stats, const QString& line)
{
    data.setRockLine(line);
    stats.setRockLine(line);
}

} // namespace vexa
