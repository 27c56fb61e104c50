// Filling the analysis point pages from RunResults: the texts of "Fill point pages
// (k)" and "Fill no-data page (k)".
#pragma once

#include "model/run_results.h"
#include "ui/printing/page_texts.h"

#include <QString>

namespace vexa {

class PointDataPage;
class StatisticsPage;
class NoPointDataPage;

// The point line and the page captions of analysis/page_captions.h, the captions
// ending with the page's path.
QString pointLine(const RunResults& results, int point);
QString dataCaption(int point, const QString& path);
QString statisticsCaption(int point, const QString& path);
QString fullStatisticsCaption(int point, const QString& path);

// What the pages of point k show after a run, as their printed pages read them; the
// rock line is the run's rock description, the remarks the results' remarks.
AnalysisPointPageTexts analysisPointPageTexts(const RunResults& results, int point,
                                              const QString& path);
StatisticsPageTexts statisticsPageTexts(const RunResults& results, int point, const QString& path);
NoDataPageTexts noDataPageTexts(const RunResults& results, int point, const QString& path);

// The data page and the statistics page for point k, all values and titles.
void fillPointPages(PointDataPage& data, StatisticsPage& stats, const RunResults& results,
                    int point, const QString& path);
void fillNoDataPage(NoPointDataPage& page, const RunResults& results, int point,
                    const QString& path);
// The rock line on the three pages.
void setRockLine(PointDataPage& data, StatisticsPage& stats, const QString& line);

} // namespace vexa
