// The print buttons of the five text pages: their printed pages from the same texts
// the pages show (ui/pages), with the remarks box as it stands.
#include "model/run_results.h"
#include "ui/pages/point_page_texts.h"
#include "ui/pages/table_page_texts.h"
#include "ui/platform/latin_text.h"
#include "ui/printing/print_jobs.h"
#include "ui/results/result_presenter.h"
#include "ui/shell/session.h"

namespace vexa {

void ResultPresenter::printShownPointPage(QWidget* page)
{
    const RunResults& r = results();
    const QString remarks = latinText(session_.resultPagesModel.remarks);
    if (page == existingPage(ResultPageKind::PointData))
        printAnalysisPointDataJob(session_,
                                  analysisPointPageTexts(r, pointShown_, path(), remarks));
    else if (page == existingPage(ResultPageKind::NoPointData))
        printNoDataPageJob(session_, noDataPageTexts(r, noDataPointShown_, path(), remarks));
    else if (page == existingPage(ResultPageKind::Statistics))
        printStatisticsPageJob(session_, statisticsPageTexts(r, pointShown_, path()));
}

void ResultPresenter::printCellEndTable()
{
    printCellEndTableJob(session_, cellEndTableTexts(results(), path()));
}

void ResultPresenter::printRocksStoppedTable()
{
    printRocksStoppedTableJob(session_, rocksStoppedTableTexts(results(), path()));
}

} // namespace vexa
