// The result sequence: creating the pages, showing one at a time, the entries.
#include "ui/results/result_pages.h"
#include "ui/platform/latin_text.h"
#include "ui/platform/path_names.h"

#include "io/results_file.h"
#include "model/run_results.h"
#include "ui/results/final/final_options_page.h"
#include "ui/results/graphs/graph_control.h"
#include "ui/results/grid_control.h"
#include "ui/results/grid_pages.h"
#include "ui/results/point_fill.h"
#include "ui/results/point_pages.h"
#include "ui/shell/session.h"
#include "ui/slopeview/slope_profile_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vexa {

namespace {

void bringToFront(QWidget* window)
{
    window->raise();
    window->activateWindow();
}

} // namespace

ResultPages::ResultPages(Session& session) : QObject(&session), session_(session)
{
    setObjectName(QStringLiteral("resultPages"));
    session_.setResultsSaver([this] { return saveResults(); });
    const GraphId none = GraphId::BounceHeight;
    addPage(
        ResultScreen::Data, none, [this] { return createDataPage(); },
        [this]() -> QWidget* { return dataPage().cmdNext; });
    addPage(
        ResultScreen::Stats, none, [this] { return createStatsPage(); },
        [this]() -> QWidget* { return statsPage().cmdNext; });
    addPage(
        ResultScreen::NoData, none, [this] { return createNoDataPage(); },
        [this]() -> QWidget* { return noDataPage().cmdNext; });
    addPage(
        ResultScreen::DataCollected, none, [this] { return createCellEndPage(); },
        [this]() -> QWidget* {
            cellEndPage().writeHeadings();
            return cellEndPage().cmdNext;
        });
    addPage(
        ResultScreen::RocksStopped, none, [this] { return createRocksStoppedPage(); },
        [this]() -> QWidget* {
            rocksStoppedPage().writeHeadings();
            // Its first button, not the table that Tab also reaches.
            return rocksStoppedPage().cmdPrint;
        });
    addPage(
        ResultScreen::Last, none, [this] { return createLastPage(); },
        [this]() -> QWidget* { return lastPage().cmdBack; });
    for (int g = 0; g < kGraphPageCount; ++g) {
        const GraphId id = static_cast<GraphId>(g);
        addPage(
            ResultScreen::Graph, id, [this, id] { return createGraphPage(id); },
            [this, id]() -> QWidget* {
                graphPage(id).activate();
                return graphPage(id).cmdNextGraph;
            });
    }
}

void ResultPages::addPage(ResultScreen screen, GraphId graph, std::function<ResultWindow*()> create,
                          std::function<QWidget*()> activate)
{
    // The session owns the pages, so they go before the session's state does.
    session_.screens().add<ResultWindow>(std::move(create), static_cast<int>(pages_.size()));
    pages_.push_back({screen, graph, std::move(activate)});
}

int ResultPages::keyOf(ResultScreen screen, GraphId graph) const
{
    for (size_t k = 0; k < pages_.size(); ++k)
        if (pages_[k].screen == screen &&
            (screen != ResultScreen::Graph || pages_[k].graph == graph))
            return static_cast<int>(k);
    Q_UNREACHABLE();
}

ResultPages::PageEntry& ResultPages::entry(ResultScreen screen, GraphId graph)
{
    return pages_[static_cast<size_t>(keyOf(screen, graph))];
}

ResultWindow& ResultPages::page(ResultScreen screen, GraphId graph)
{
    return session_.screens().get<ResultWindow>(keyOf(screen, graph));
}

ResultWindow* ResultPages::existingPage(ResultScreen screen, GraphId graph)
{
    return session_.screens().existing<ResultWindow>(keyOf(screen, graph));
}

const RunResults& ResultPages::results() const
{
    return const_cast<ResultPages*>(this)->pagedResults();
}

RunResults& ResultPages::pagedResults()
{
    if (!session_.resultPagesModel.paged)
        qFatal("the result pages were asked for results before they were entered");
    return *session_.resultPagesModel.paged;
}

bool ResultPages::takeResults()
{
    if (!session_.results)
        return false;
    if (!session_.resultPagesModel.paged)
        session_.resultPagesModel.paged = std::make_shared<RunResults>(*session_.results);
    return true;
}

QString ResultPages::path() const
{
    return pathText(session_.project.currentPath);
}

ResultPoints ResultPages::points()
{
    const RunResults& r = results();
    ResultPoints p;
    for (size_t k = 1; k <= 3; ++k) {
        p.present[k] = k == 1 || r.tally[k].count != -1;
        p.rocks[k] = p.present[k] && r.tally[k].count != 0;
    }
    return p;
}

QWidget* ResultPages::shownPage() const
{
    for (int k = 0; k < static_cast<int>(pages_.size()); ++k)
        if (ResultWindow* page = session_.screens().existing<ResultWindow>(k);
            page && page->isVisible())
            return page;
    return nullptr;
}

void ResultPages::hideAllBut(QWidget* keep)
{
    for (int k = 0; k < static_cast<int>(pages_.size()); ++k)
        if (ResultWindow* page = session_.screens().existing<ResultWindow>(k);
            page && page != keep && page->isVisible())
            page->hide();
}

void ResultPages::show(ResultScreen screen, GraphId graph)
{
    if (screen == ResultScreen::None || screen == ResultScreen::SlopeView) {
        hideAllBut(nullptr);
        showSlopeView();
        return;
    }
    QWidget* focus = entry(screen, graph).activate();
    QWidget* shown = &page(screen, graph);
    shown->show();
    bringToFront(shown);
    if (focus)
        focus->setFocus();
    hideAllBut(shown);
}

void ResultPages::showSlopeView()
{
    QWidget* view = session_.screens().existing<SlopeProfileView>();
    if (!view)
        return;
    view->show();
    bringToFront(view);
}

void ResultPages::keepRemarks(const QString& text)
{
    session_.resultPagesModel.remarks = text.toLatin1().toStdString();
}

void ResultPages::fillPoint(int point)
{
    pointShown_ = point;
    const QString remarks = latinText(session_.resultPagesModel.remarks);
    fillPointPages(dataPage(), statsPage(), results(), point, path(), remarks);
    setRockLine(dataPage(), statsPage(), latinText(results().rockDescription));
}

void ResultPages::fillNoData(int point)
{
    noDataPointShown_ = point;
    const QString remarks = latinText(session_.resultPagesModel.remarks);
    fillNoDataPage(noDataPage(), results(), point, path(), remarks);
    noDataPage().lblRockInfo->setText(latinText(results().rockDescription));
}

bool ResultPages::enterAfterRun()
{
    if (!takeResults())
        return false;
    session_.resultPagesModel.remarks = session_.results->remarks;
    go(vexa::enterAfterRun(nav, points()));
    return true;
}

bool ResultPages::enterFromFile(const ResultsFilePageTexts& texts)
{
    if (!takeResults())
        return false;
    // A fresh file: a close confirmed on the last one no longer spares the question.
    session_.firstScreenShown();
    session_.project.currentPath = texts.currentPath;
    session_.resultPagesModel.remarks = texts.remarks;
    go(vexa::enterFromFile(nav, points()));
    return true;
}

bool ResultPages::viewResultsAgain()
{
    if (!takeResults())
        return false;
    go(vexa::viewResultsAgain(nav, points()));
    return true;
}

void ResultPages::goToInputPreview()
{
    session_.returnToPreview([this] { emit inputPreviewRequested(); });
}

void ResultPages::retitle(const QString& dataCaption, const QString& statisticsCaption)
{
    if (ResultWindow* data = existingPage(ResultScreen::Data))
        data->setWindowTitle(dataCaption);
    if (ResultWindow* stats = existingPage(ResultScreen::Stats))
        stats->setWindowTitle(statisticsCaption);
}

void ResultPages::closeFileByButton()
{
    session_.beginClose(FileState::CloseReason::Button);
    session_.closeFile();
}

void ResultPages::closeAll()
{
    nav = ResultNavigation{};
    pointShown_ = 1;
    noDataPointShown_ = 1;
    // A page may be closing the file from one of its own buttons: it goes later.
    for (int k = 0; k < static_cast<int>(pages_.size()); ++k)
        session_.screens().close<ResultWindow>(k);
}

ResultPages& installResultPages(Session& session)
{
    if (ResultPages* existing = resultPages(session))
        return *existing;
    auto* pages = new ResultPages(session);
    session.setResultsFileHandler(
        [pages](const ResultsFilePageTexts& texts) { pages->enterFromFile(texts); });
    QObject::connect(&session, &Session::resultPagesRetitled, pages,
                     [pages](const QString& dataCaption, const QString& statisticsCaption) {
                         pages->retitle(dataCaption, statisticsCaption);
                     });
    session.addResetHandler([pages] { pages->closeAll(); });
    session.screens().whenMade<SlopeProfileView>([pages](SlopeProfileView& view) {
        QObject::connect(&view, &SlopeProfileView::viewResultsRequested, pages,
                         &ResultPages::enterAfterRun);
    });
    return *pages;
}

void installResultScreens(Session& session)
{
    installResultPages(session);
}

ResultPages* resultPages(Session& session)
{
    return session.findChild<ResultPages*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace vexa
