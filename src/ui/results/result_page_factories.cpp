// The result sequence's pages: created when first asked for, wired to the sequence.
#include "ui/platform/path_names.h"
#include "ui/results/result_pages.h"

#include "io/results_file.h"
#include "model/run_results.h"
#include "ui/final/frm_last.h"
#include "ui/graphs/graph_control.h"
#include "ui/results/grid_control.h"
#include "ui/results/grid_pages.h"
#include "ui/results/point_fill.h"
#include "ui/results/point_pages.h"
#include "ui/setup/screen_lifetime.h"
#include "ui/shell/session.h"
#include "ui/slopeview/slope_profile_view.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vexa {

namespace {

QString latin(const std::string& s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

void fillGrid(GridControl& grid, const TextGrid& texts)
{
    const int rows = texts.rows < 1 ? 1 : texts.rows;
    const int cols = texts.columns < 1 ? grid.cols() : texts.columns;
    grid.fill(rows, cols, [&texts](int r, int c) {
        return r < texts.rows && c < texts.columns ? latin(texts.at(r, c)) : QString();
    });
}

} // namespace

void ResultPages::wirePage(QWidget* page, bool escapeAlways)
{
    Session::FileScreenOptions options;
    options.handleEscape = escapeAlways;
    options.escapeAlwaysAsks = true;
    session_.attachFileScreen(page, options);
    if (!escapeAlways) {
        auto* window = static_cast<ResultWindow*>(page);
        window->onEscape = [this, window] {
            if (session_.confirmClose(Session::CloseTrigger::Escape, false, false))
                window->hide();
        };
    }
}

frmAnalysisPointData& ResultPages::dataPage()
{
    if (!data_)
        data_ = liveScreenAs<frmAnalysisPointData>(session_, "frmAnalysisPointData");
    return *data_;
}

frmStats& ResultPages::statsPage()
{
    if (!stats_)
        stats_ = liveScreenAs<frmStats>(session_, "frmStats");
    return *stats_;
}

frmNoAnalysisPointData& ResultPages::noDataPage()
{
    if (!noData_)
        noData_ = liveScreenAs<frmNoAnalysisPointData>(session_, "frmNoAnalysisPointData");
    return *noData_;
}

frmDataCollected& ResultPages::cellEndPage()
{
    if (!cellEnd_)
        cellEnd_ = liveScreenAs<frmDataCollected>(session_, "frmDataCollected");
    return *cellEnd_;
}

frmRocksStopped& ResultPages::rocksStoppedPage()
{
    if (!stopped_)
        stopped_ = liveScreenAs<frmRocksStopped>(session_, "frmRocksStopped");
    return *stopped_;
}

frmLast& ResultPages::lastPage()
{
    if (!last_)
        last_ = liveScreenAs<frmLast>(session_, "frmLast");
    return *last_;
}

GraphPage& ResultPages::graphPage(GraphId id)
{
    QPointer<GraphPage>& slot = graphs_[static_cast<size_t>(id)];
    if (!slot)
        slot = liveScreenAs<GraphPage>(session_, graphDesign(id).name);
    return *slot;
}

QWidget* ResultPages::createDataPage()
{
    data_ = new frmAnalysisPointData;
    wirePage(data_);
    connect(data_->cmdNext, &QPushButton::clicked, this, &ResultPages::dataNext);
    connect(data_->cmdBack, &QPushButton::clicked, this, &ResultPages::dataBack);
    connect(data_->cmdPrint, &QPushButton::clicked, this, [this] { printShownPointPage(data_); });
    if (nav.ResultsFromFile)
        data_->cmdBack->setVisible(false);
    return data_;
}

QWidget* ResultPages::createStatsPage()
{
    stats_ = new frmStats;
    wirePage(stats_, false);
    connect(stats_->cmdNext, &QPushButton::clicked, this, &ResultPages::statsNext);
    connect(stats_->cmdBack, &QPushButton::clicked, this, [this] {
        takeRemarks(dataPage().txtRemarks->toPlainText());
        show(ResultScreen::Data);
    });
    connect(stats_->cmdPrint, &QPushButton::clicked, this, [this] { printShownPointPage(stats_); });
    return stats_;
}

QWidget* ResultPages::createNoDataPage()
{
    noData_ = new frmNoAnalysisPointData;
    wirePage(noData_);
    // The no-data page writes the rock line when it is loaded.
    noData_->lblRockInfo->setText(latin(results().rockDescription));
    connect(noData_->cmdNext, &QPushButton::clicked, this, &ResultPages::noDataNext);
    connect(noData_->cmdBack, &QPushButton::clicked, this, &ResultPages::noDataBack);
    connect(noData_->cmdPrint, &QPushButton::clicked, this,
            [this] { printShownPointPage(noData_); });
    return noData_;
}

QWidget* ResultPages::createCellEndPage()
{
    cellEnd_ = new frmDataCollected;
    wirePage(cellEnd_);
    const CellEndTable& table = results().cellEndTable;
    fillGrid(*cellEnd_->grdDataCollected, table.grid);
    cellEnd_->sizeGrid(table.readFromResultsFile);
    cellEnd_->lblVelocityUnits->setText(latin(table.velocityUnitsLabel));
    cellEnd_->lblBounceUnits->setText(latin(table.bounceUnitsLabel));
    cellEnd_->setWindowTitle(pathText(table.caption));
    connect(cellEnd_->cmdNext, &QPushButton::clicked, this,
            [this] { show(ResultScreen::RocksStopped); });
    connect(cellEnd_->cmdBack, &QPushButton::clicked, this,
            [this] { show(ResultScreen::Graph, GraphId::Velocity); });
    connect(cellEnd_->cmdPrint, &QPushButton::clicked, this, &ResultPages::printCellEndTable);
    return cellEnd_;
}

QWidget* ResultPages::createRocksStoppedPage()
{
    stopped_ = new frmRocksStopped;
    wirePage(stopped_);
    const RocksStoppedTable& table = results().rocksStoppedTable;
    fillGrid(*stopped_->grdRocksStopped, table.grid);
    stopped_->setWindowTitle(pathText(table.caption));
    if (nav.ResultsFromFile)
        stopped_->offerCloseFile();
    connect(stopped_->cmdNext, &QPushButton::clicked, this, [this] { show(ResultScreen::Last); });
    connect(stopped_->cmdBack, &QPushButton::clicked, this,
            [this] { show(ResultScreen::DataCollected); });
    connect(stopped_->cmdClose, &QPushButton::clicked, this, &ResultPages::closeFileByButton);
    connect(stopped_->cmdPrint, &QPushButton::clicked, this, &ResultPages::printRocksStoppedTable);
    return stopped_;
}

QWidget* ResultPages::createLastPage()
{
    last_ = new frmLast;
    wirePage(last_);
    connect(last_->cmdBack, &QPushButton::clicked, this,
            [this] { show(ResultScreen::RocksStopped); });
    connect(last_->cmdAgain, &QPushButton::clicked, this, &ResultPages::viewResultsAgain);
    connect(last_->cmdSave, &QPushButton::clicked, this, &ResultPages::saveResults);
    connect(last_->cmdSaveDoc, &QPushButton::clicked, this, &ResultPages::saveReport);
    connect(last_->cmdSavePdf, &QPushButton::clicked, this, &ResultPages::savePdfReport);
    connect(last_->cmdGoTo, &QPushButton::clicked, this, &ResultPages::goToInputPreview);
    connect(last_->cmdClose, &QPushButton::clicked, this, &ResultPages::closeFileByButton);
    return last_;
}

QWidget* ResultPages::createGraphPage(GraphId id)
{
    QPointer<GraphPage>& slot = graphs_[static_cast<size_t>(id)];
    slot = makeGraphPage(id);
    wirePage(slot);
    const GraphPageDesign& d = slot->design();
    RunResults& r = results();
    // What the end of the run (or the file) built is shown at once; the
    // distributions of points 2 and 3 after a run are built when reached.
    const ChartData* built = nullptr;
    if (d.point == 0)
        built = d.bounce ? &r.bounceHeightGraph : &r.velocityGraph;
    else if (d.point == 1 || nav.ResultsFromFile)
        built = d.bounce ? &r.bounceChart[static_cast<size_t>(d.point)]
                         : &r.velocityChart[static_cast<size_t>(d.point)];
    if (built && !built->points.empty())
        slot->showChart(*built);
    connect(slot->cmdNextGraph, &QPushButton::clicked, this, [this, id] { graphNext(id); });
    connect(slot->cmdBack, &QPushButton::clicked, this, [this, id] { graphBack(id); });
    connect(slot->cmdCopy, &QPushButton::clicked, this, [this, id] { copyGraph(id); });
    connect(slot->cmdPrint, &QPushButton::clicked, this, [this, id] { printGraph(id); });
    return slot;
}

} // namespace vexa
