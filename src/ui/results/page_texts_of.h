// The texts each result page shows, as its printed page reads them.
#pragma once

#include "ui/printing/page_texts.h"

namespace vexa {

class PointDataPage;
class StatisticsPage;
class NoPointDataPage;
class CellEndPage;
class RocksStoppedPage;
struct RunResults;

AnalysisPointPageTexts pageTexts(const PointDataPage& page, const QString& path);
NoDataPageTexts pageTexts(const NoPointDataPage& page, const QString& path);
StatisticsPageTexts pageTexts(const StatisticsPage& page, const QString& path,
                              const RunResults& results);
CellEndTableTexts pageTexts(const CellEndPage& page, const QString& path);
RocksStoppedTableTexts pageTexts(const RocksStoppedPage& page, const QString& path);

} // namespace vexa
