// The result sequence's pages: created when first asked for, wired to the sequence.
#include "ui/design/desktop_design.h"
#include "ui/platform/latin_text.h"
#include "ui/platform/path_names.h"
#include "ui/results/result_presenter.h"

#include "io/results_file.h"
#include "model/run_results.h"
#include "ui/results/final/final_options_page.h"
#include "ui/results/graphs/graph_control.h"
#include "ui/results/grid_control.h"
#include "ui/results/table_pages.h"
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

void ResultPresenter::wirePage(QWidget* page, int helpTopic, bool escapeAlways)
{
    Session::FileScreenOptions options;
    options.handleEscape = escapeAlways;
    options.escapeAlwaysAsks = true;
    options.helpTopic = helpTopic;
    session_.attachFileScreen(page, options);
    if (!escapeAlways) {
        auto* window = static_cast<ResultPage*>(page);
        window->onEscape = [this, window] {
            if (session_.confirmClose(Session::CloseTrigger::Escape, false, false))
                window->hide();
        };
    }
}

PointDataPage& ResultPresenter::dataPage()
{
    return pageAs<PointDataPage>(ResultPageKind::PointData);
}

StatisticsPage& ResultPresenter::statsPage()
{
    return pageAs<StatisticsPage>(ResultPageKind::Statistics);
}

NoPointDataPage& ResultPresenter::noDataPage()
{
    return pageAs<NoPointDataPage>(ResultPageKind::NoPointData);
}

CellEndPage& ResultPresenter::cellEndPage()
{
    return pageAs<CellEndPage>(ResultPageKind::CellEnd);
}

RocksStoppedPage& ResultPresenter::rocksStoppedPage()
{
    return pageAs<RocksStoppedPage>(ResultPageKind::RocksStopped);
}

FinalOptionsPage& ResultPresenter::finalOptionsPage()
{
    return pageAs<FinalOptionsPage>(ResultPageKind::FinalOptions);
}

GraphPage& ResultPresenter::graphPage(GraphId id)
{
    return pageAs<GraphPage>(ResultPageKind::Graph, id);
}

void ResultPresenter::connectMoves(ResultPage* page, ResultPageKind kind, GraphId graph)
{
    connect(page, &ResultPage::buttonClicked, this, [this, kind, graph](PageButton button) {
        if (button == PageButton::Next)
            move(kind, ResultMove::Next, graph);
        else if (button == PageButton::Back)
            move(kind, ResultMove::Back, graph);
    });
}

void ResultPresenter::onButton(ResultPage* page, PageButton button, std::function<void()> action)
{
    connect(page, &ResultPage::buttonClicked, this,
            [button, action = std::move(action)](PageButton clicked) {
                if (clicked == button)
                    action();
            });
}

ResultPage* ResultPresenter::createDataPage()
{
    auto* data = new PointDataPage;
    wirePage(data, screenHelp::pointPages);
    connectMoves(data, ResultPageKind::PointData);
    onButton(data, PageButton::Print, [this, data] { printShownPointPage(data); });
    connect(data, &PointDataPage::remarksEdited, this, &ResultPresenter::keepRemarks);
    if (nav.resultsFromFile)
        data->setButtonShown(PageButton::Back, false);
    return data;
}

ResultPage* ResultPresenter::createStatsPage()
{
    auto* stats = new StatisticsPage;
    wirePage(stats, screenHelp::pointPages, false);
    connectMoves(stats, ResultPageKind::Statistics);
    onButton(stats, PageButton::Print, [this, stats] { printShownPointPage(stats); });
    return stats;
}

ResultPage* ResultPresenter::createNoDataPage()
{
    auto* noData = new NoPointDataPage;
    wirePage(noData, screenHelp::pointPages);
    // The no-data page writes the rock line when it is loaded.
    noData->setRockLine(latinText(results().rockDescription));
    connectMoves(noData, ResultPageKind::NoPointData);
    onButton(noData, PageButton::Print, [this, noData] { printShownPointPage(noData); });
    connect(noData, &NoPointDataPage::remarksEdited, this, &ResultPresenter::keepRemarks);
    return noData;
}

ResultPage* ResultPresenter::createCellEndPage()
{
    auto* cellEnd = new CellEndPage;
    wirePage(cellEnd, screenHelp::tablePages);
    cellEnd->showTable(results().cellEndTable);
    connectMoves(cellEnd, ResultPageKind::CellEnd);
    onButton(cellEnd, PageButton::Print, [this] { printCellEndTable(); });
    return cellEnd;
}

ResultPage* ResultPresenter::createRocksStoppedPage()
{
    auto* stopped = new RocksStoppedPage;
    wirePage(stopped, screenHelp::tablePages);
    stopped->showTable(results().rocksStoppedTable);
    if (nav.resultsFromFile)
        stopped->offerCloseFile();
    connectMoves(stopped, ResultPageKind::RocksStopped);
    onButton(stopped, PageButton::Close, [this] { closeFileByButton(); });
    onButton(stopped, PageButton::SavePdf, [this] { savePdfReport(); });
    onButton(stopped, PageButton::Print, [this] { printRocksStoppedTable(); });
    return stopped;
}

ResultPage* ResultPresenter::createFinalOptionsPage()
{
    auto* last = new FinalOptionsPage;
    wirePage(last, screenHelp::finalOptions);
    connectMoves(last, ResultPageKind::FinalOptions);
    onButton(last, PageButton::Again, [this] { viewResultsAgain(); });
    onButton(last, PageButton::Save, [this] { saveResults(); });
    onButton(last, PageButton::SaveDoc, [this] { saveReport(); });
    onButton(last, PageButton::SavePdf, [this] { savePdfReport(); });
    onButton(last, PageButton::GoTo, [this] { goToInputPreview(); });
    onButton(last, PageButton::Close, [this] { closeFileByButton(); });
    onButton(last, PageButton::SaveDesign, [this] { saveDesignFile(session_); });
    return last;
}

ResultPage* ResultPresenter::createGraphPage(GraphId id)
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
    else if (d.point == 1 || nav.resultsFromFile)
        built = d.bounce ? &r.bounceChart[static_cast<size_t>(d.point)]
                         : &r.velocityChart[static_cast<size_t>(d.point)];
    if (built && !built->points.empty())
        slot->showChart(*built);
    connectMoves(slot, ResultPageKind::Graph, id);
    onButton(slot, PageButton::Copy, [this, id] { copyGraph(id); });
    onButton(slot, PageButton::Print, [this, id] { printGraph(id); });
    return slot;
}

} // namespace vexa
