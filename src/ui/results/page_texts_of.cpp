// The texts each result page shows, read from its controls, and its print button.
#include "ui/results/page_texts_of.h"

#include "model/run_results.h"
#include "ui/printing/print_jobs.h"
#include "ui/results/grid_control.h"
#include "ui/results/grid_pages.h"
#include "ui/results/point_pages.h"
#include "ui/results/result_pages.h"
#include "ui/shell/session.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vexa {

namespace {

// Collects what the controls of a result page show at the moment of printing and hands it to the
// print job for that kind of page. Each pageTexts overload copies label texts as they stand,
// prefixes included, so nothing is calculated or formatted again and the pages must have been
// filled beforehand. The two tables go through gridRows, which reads every column of the rows
// below the heading, and the ResultPages methods choose the overload and supply session and path.
std::vector<PrintedGridRow> gridRows(const GridControl& grid)
{
    std::vector<PrintedGridRow> rows;
    // Row 0 holds the headings and is left out, so a grid with headings alone gives an empty list.
    for (int r = 1; r < grid.rows(); ++r) {
        PrintedGridRow row;
        for (int c = 0; c < grid.cols(); ++c)
            row.cells.append(grid.text(r, c));
        // The grid's height is in pixels and the printed row's in twips, at 15 to one: a row 17
        // pixels high gives 255.
        row.heightTwips = grid.rowHeightAll() * 15.0;
        rows.push_back(row);
    }
    return rows;
}

} // namespace

AnalysisPointPageTexts pageTexts(const PointDataPage& p, const QString& path)
{
    AnalysisPointPageTexts t;
    t.filePath = path;
    t.analysisPoint = p.lblAnalysisPoint->text();
    t.rockInfo = p.lblRockInfo->text();
    t.rocksPast = p.lblRocksPast->text();
    t.velocityHead = p.lblVelocity->text();
    t.bounceHead = p.lblBounceHeight->text();
    t.kineticHead = p.lblKinetic->text();
    t.maxVelocity = p.lblMaxVelocity->text();
    t.avgVelocity = p.lblAvgVelocity->text();
    t.minVelocity = p.lblMinVelocity->text();
    t.sdVelocity = p.lblSDVelocity->text();
    t.maxBounce = p.lblMaxBH->text();
    t.avgBounce = p.lblAvgBH->text();
    t.gMeanBounce = p.lblGMeanBH->text();
    t.sdBounce = p.lblSDBH->text();
    t.maxKinetic = p.lblMaxKE->text();
    t.avgKinetic = p.lblAvgKE->text();
    t.sdKinetic = p.lblSDKE->text();
    // Read from the edit box, so text typed there after the page was filled is printed as well.
    t.remarks = p.txtRemarks->toPlainText();
    return t;
}

NoDataPageTexts pageTexts(const NoPointDataPage& p, const QString& path)
{
    NoDataPageTexts t;
    t.filePath = path;
    t.analysisPoint = p.lblAnalysisPoint->text();
    t.rockInfo = p.lblRockInfo->text();
    t.banner = p.lblBanner->text();
    t.remarks = p.txtRemarks->toPlainText();
    return t;
}

StatisticsPageTexts pageTexts(const StatisticsPage& p, const QString& path,
                              const RunResults& results)
{
    StatisticsPageTexts t;
    t.filePath = path;
    t.analysisPoint = p.lblAnalysisPoint->text();
    t.rockInfo = p.lblRockInfo->text();
    t.rocksPast = p.lblRocksPast->text();
    // The page shows its units only inside the heading line, so the separate unit texts come from
    // the results. These must be the results the page was filled from, or the units would not
    // match the values.
    const UnitTexts& u = unitTexts(results.units);
    t.velocityUnit = QString::fromLatin1(u.velocity);
    t.energyUnit = QString::fromLatin1(u.energy);
    t.lengthUnit = QString::fromLatin1(u.length);
    // Index i is the same percentile row in all three columns.
    for (size_t i = 0; i < 5; ++i) {
        t.velocity[i] = p.lblVelocity[i]->text();
        t.energy[i] = p.lblEnergy[i]->text();
        t.bounce[i] = p.lblBounce[i]->text();
    }
    return t;
}

CellEndTableTexts pageTexts(const CellEndPage& p, const QString& path)
{
    CellEndTableTexts t;
    t.filePath = path;
    t.velocityUnits = p.lblVelocityUnits->text();
    t.bounceUnits = p.lblBounceUnits->text();
    // Column 0 is included, so each printed row starts with its cell number.
    t.rows = gridRows(*p.grdDataCollected);
    return t;
}

RocksStoppedTableTexts pageTexts(const RocksStoppedPage& p, const QString& path)
{
    RocksStoppedTableTexts t;
    t.filePath = path;
    t.rows = gridRows(*p.grdRocksStopped);
    return t;
}

void ResultPages::printShownPointPage(QWidget* page)
{
    // The page is recognised by comparing pointers, which leaves its texts and title out of the
    // choice. A widget that is none of the three point pages prints nothing.
    if (page == existingPage(ResultScreen::Data))
        printAnalysisPointDataJob(session_, pageTexts(dataPage(), path()));
    else if (page == existingPage(ResultScreen::NoData))
        printNoDataPageJob(session_, pageTexts(noDataPage(), path()));
    else if (page == existingPage(ResultScreen::Stats))
        printStatisticsPageJob(session_, pageTexts(statsPage(), path(), results()));
}

// The rows come from the grid and not from the run's results, so the grid has to be filled before
// this is called.
void ResultPages::printCellEndTable()
{
    printCellEndTableJob(session_, pageTexts(cellEndPage(), path()));
}

void ResultPages::printRocksStoppedTable()
{
    printRocksStoppedTableJob(session_, pageTexts(rocksStoppedPage(), path()));
}

} // namespace vexa
