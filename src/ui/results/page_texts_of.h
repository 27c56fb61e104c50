// The texts each result page shows, as its printed page reads them.
#pragma once

#include "ui/printing/page_texts.h"

namespace vexa {

class frmAnalysisPointData;
class frmStats;
class frmNoAnalysisPointData;
class frmDataCollected;
class frmRocksStopped;
struct RunResults;

AnalysisPointPageTexts pageTexts(const frmAnalysisPointData& page, const QString& path);
NoDataPageTexts pageTexts(const frmNoAnalysisPointData& page, const QString& path);
StatisticsPageTexts pageTexts(const frmStats& page, const QString& path, const RunResults& results);
CellEndTableTexts pageTexts(const frmDataCollected& page, const QString& path);
RocksStoppedTableTexts pageTexts(const frmRocksStopped& page, const QString& path);

} // namespace vexa
