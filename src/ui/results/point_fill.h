// Filling the analysis point pages with the texts of ui/pages/point_page_texts.h.
#pragma once

#include "model/run_results.h"
#include "ui/pages/point_page_texts.h"

#include <QString>

namespace vexa {

class PointDataPage;
class StatisticsPage;
class NoPointDataPage;

// The data page and the statistics page for point k, all values and titles.
void fillPointPages(PointDataPage& data, StatisticsPage& stats, const RunResults& results,
                    int point, const QString& path, const QString& remarks);
void fillNoDataPage(NoPointDataPage& page, const RunResults& results, int point,
                    const QString& path, const QString& remarks);
// The rock line on the three pages.
void setRockLine(PointDataPage& data, StatisticsPage& stats, const QString& line);

} // namespace vexa
