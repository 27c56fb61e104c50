// The result sequence's pages: created when first asked for, wired to the sequence.
#include "ui/design/desktop_design.h"
#include "ui/platform/latin_text.h"
#include "ui/platform/path_names.h"
#include "ui/results/result_pages.h"

#include "io/results_file.h"
#include "model/run_results.h"
#include "ui/results/final/final_options_page.h"
#include "ui/results/graphs/graph_control.h"
#include "ui/results/grid_control.h"
#include "ui/results/grid_pages.h"
#include "ui/results/point_fill.h"
#include "ui/results/point_pages.h"
#include "ui/shell/screen_help_topics.h"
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

void fillGrid(GridControl& grid, const TextGrid& texts)
{
    const int rows = texts.rows < 1 ? 1 : texts.rows;
    const int cols = texts.columns < 1 ? grid.cols() : texts.columns;
    grid.fill(rows, cols, [&texts](int r, int c) {
        return r < texts.rows && c < texts.columns ? latinText(texts.at(r, c)) : QString();
    });
}

} // namespace

void ResultPages::wirePage(QWidget* page, int helpTopic, bool escapeAlways)
{
    Session::FileScreenOptions options;
    options.handleEscape = escapeAlways;
    options.escapeAlwaysAsks = true;
    options.helpTopic = helpTopic;
    session_.attachFileScreen(page, options);
    if (!escapeAlways) {
        auto* window = static_cast<ResultWindow*>(page);
        window->onEscape = [this, window] {
            if (session_.confirmClose(Session::CloseTrigger::Escape, false, false))
                window->hide();
        };
    }
}

PointDataPage& ResultPages::dataPage()
{
    return pageAs<PointDataPage>(ResultScreen::Data);
}

StatisticsPage& ResultPages::statsPage()
{
    return pageAs<StatisticsPage>(ResultScreen::Stats);
}

NoPointDataPage& ResultPages::noDataPage()
{
    return pageAs<NoPointDataPage>(ResultScreen::NoData);
}

CellEndPage& ResultPages::cellEndPage()
{
    return pageAs<CellEndPage>(ResultScreen::DataCollected);
}

RocksStoppedPage& ResultPages::rocksStoppedPage()
{
    return pageAs<RocksStoppedPage>(ResultScreen::RocksStopped);
}

FinalOptionsPage& ResultPages::lastPage()
{
    return pageAs<FinalOptionsPage>(ResultScreen::Last);
}

GraphPage& ResultPages::graphPage(GraphId id)
{
    return pageAs<GraphPage>(ResultScreen::Graph, id);
}

ResultWindow* ResultPages::createDataPage()
{
    auto* data = new PointDataPage;
    wirePage(data, screenHelp::pointPages);
    connect(data->cmdNext, &QPushButton::clicked, this,
            [this] { move(ResultScreen::Data, ResultMove::Next); });
    connect(data->cmdBack, &QPushButton::clicked, this,
            [this] { move(ResultScreen::Data, ResultMove::Back); });
    connect(data->cmdPrint, &QPushButton::clicked, this,
            [this, data] { printShownPointPage(data); });
    connect(data->txtRemarks, &QPlainTextEdit::textChanged, this,
            [this, data] { keepRemarks(data->txtRemarks->toPlainText()); });
    if (nav.ResultsFromFile)
        data->cmdBack->setVisible(false);
    return data;
}

ResultWindow* ResultPages::createStatsPage()
{
    auto* stats = new StatisticsPage;
    wirePage(stats, screenHelp::pointPages, false);
    connect(stats->cmdNext, &QPushButton::clicked, this,
            [this] { move(ResultScreen::Stats, ResultMove::Next); });
    connect(stats->cmdBack, &QPushButton::clicked, this,
            [this] { move(ResultScreen::Stats, ResultMove::Back); });
    connect(stats->cmdPrint, &QPushButton::clicked, this,
            [this, stats] { printShownPointPage(stats); });
    return stats;
}

ResultWindow* ResultPages::createNoDataPage()
{
    auto* noData = new NoPointDataPage;
    wirePage(noData, screenHelp::pointPages);
    // The no-data page writes the rock line when it is loaded.
    noData->lblRockInfo->setText(latinText(results().rockDescription));
    connect(noData->cmdNext, &QPushButton::clicked, this,
            [this] { move(ResultScreen::NoData, ResultMove::Next); });
    connect(noData->cmdBack, &QPushButton::clicked, this,
            [this] { move(ResultScreen::NoData, ResultMove::Back); });
    connect(noData->cmdPrint, &QPushButton::clicked, this,
            [this, noData] { printShownPointPage(noData); });
    connect(noData->txtRemarks, &QPlainTextEdit::textChanged, this,
            [this, noData] { keepRemarks(noData->txtRemarks->toPlainText()); });
    return noData;
}

ResultWindow* ResultPages::createCellEndPage()
{
    auto* cellEnd = new CellEndPage;
    wirePage(cellEnd, screenHelp::tablePages);
    const CellEndTable& table = results().cellEndTable;
    fillGrid(*cellEnd->grdDataCollected, table.grid);
    cellEnd->sizeGrid(table.readFromResultsFile);
    cellEnd->lblVelocityUnits->setText(latinText(table.velocityUnitsLabel));
    cellEnd->lblBounceUnits->setText(latinText(table.bounceUnitsLabel));
    cellEnd->setWindowTitle(pathText(table.caption));
    connect(cellEnd->cmdNext, &QPushButton::clicked, this,
            [this] { move(ResultScreen::DataCollected, ResultMove::Next); });
    connect(cellEnd->cmdBack, &QPushButton::clicked, this,
            [this] { move(ResultScreen::DataCollected, ResultMove::Back); });
    connect(cellEnd->cmdPrint, &QPushButton::clicked, this, &ResultPages::printCellEndTable);
    return cellEnd;
}

ResultWindow* ResultPages::createRocksStoppedPage()
{
    auto* stopped = new RocksStoppedPage;
    wirePage(stopped, screenHelp::tablePages);
    const RocksStoppedTable& table = results().rocksStoppedTable;
    fillGrid(*stopped->grdRocksStopped, table.grid);
    stopped->setWindowTitle(pathText(table.caption));
    if (nav.ResultsFromFile)
        stopped->offerCloseFile();
    connect(stopped->cmdNext, &QPushButton::clicked, this,
            [this] { move(ResultScreen::RocksStopped, ResultMove::Next); });
    connect(stopped->cmdBack, &QPushButton::clicked, this,
            [this] { move(ResultScreen::RocksStopped, ResultMove::Back); });
    connect(stopped->cmdClose, &QPushButton::clicked, this, &ResultPages::closeFileByButton);
    connect(stopped->cmdSavePdf, &QPushButton::clicked, this, &ResultPages::savePdfReport);
    connect(stopped->cmdPrint, &QPushButton::clicked, this, &ResultPages::printRocksStoppedTable);
    return stopped;
}

ResultWindow* ResultPages::createLastPage()
{
    auto* last = new FinalOptionsPage;
    wirePage(last, screenHelp::finalOptions);
    connect(last->cmdBack, &QPushButton::clicked, this,
            [this] { move(ResultScreen::Last, ResultMove::Back); });
    connect(last->cmdAgain, &QPushButton::clicked, this, &ResultPages::viewResultsAgain);
    connect(last->cmdSave, &QPushButton::clicked, this, &ResultPages::saveResults);
    connect(last->cmdSaveDoc, &QPushButton::clicked, this, &ResultPages::saveReport);
    connect(last->cmdSavePdf, &QPushButton::clicked, this, &ResultPages::savePdfReport);
    connect(last->cmdGoTo, &QPushButton::clicked, this, &ResultPages::goToInputPreview);
    connect(last->cmdClose, &QPushButton::clicked, this, &ResultPages::closeFileByButton);
    connect(last, &FinalOptionsPage::saveDesignRequested, this,
            [this] { saveDesignFile(session_); });
    return last;
}

ResultWindow* ResultPages::createGraphPage(GraphId id)
{
    GraphPage* slot = new GraphPage(id);
    wirePage(slot, screenHelp::graphPages);
    const GraphPageDesign& d = slot->design();
    const RunResults& r = results();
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
    connect(slot->cmdNextGraph, &QPushButton::clicked, this,
            [this, id] { move(ResultScreen::Graph, ResultMove::Next, id); });
    connect(slot->cmdBack, &QPushButton::clicked, this,
            [this, id] { move(ResultScreen::Graph, ResultMove::Back, id); });
    connect(slot->cmdCopy, &QPushButton::clicked, this, [this, id] { copyGraph(id); });
    connect(slot->cmdPrint, &QPushButton::clicked, this, [this, id] { printGraph(id); });
    return slot;
}

} // namespace vexa
