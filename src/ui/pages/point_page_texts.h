// The texts of the analysis point pages from RunResults: what "Fill point pages (k)" and
// "Fill no-data page (k)" show, which their printed pages and the PDF report print.
#pragma once

#include "model/run_results.h"
#include "ui/pages/page_texts.h"

#include <QString>

namespace vexa {

// The point line and the page captions of analysis/page_captions.h, the captions
// ending with the page's path.
QString pointLine(const RunResults& results, int point);
QString dataCaption(int point, const QString& path);
QString statisticsCaption(int point, const QString& path);
QString fullStatisticsCaption(int point, const QString& path);

// The head of point k's pages, the path given.
PointPageHead pointPageHead(const RunResults& results, int point, const QString& path);

// What the pages of point k show; the rock line is the run's rock description and the
// remarks are the ones given (the remarks box as it stands).
AnalysisPointPageTexts analysisPointPageTexts(const RunResults& results, int point,
                                              const QString& path, const QString& remarks);
StatisticsPageTexts statisticsPageTexts(const RunResults& results, int point, const QString& path);
NoDataPageTexts noDataPageTexts(const RunResults& results, int point, const QString& path,
                                const QString& remarks);

} // namespace vexa
