// The result sequence: creating the pages, showing one at a time, the entries.
#include "ui/results/result_presenter.h"
#include "ui/platform/latin_text.h"
#include "ui/platform/path_names.h"
#include "ui/results/install_results.h"

#include "io/results_file.h"
#include "model/run_results.h"
#include "ui/results/barrier_result_page.h"
#include "ui/results/final/final_options_page.h"
#include "ui/results/graphs/graph_control.h"
#include "ui/results/grid_control.h"
#include "ui/results/table_pages.h"
#include "ui/results/point_fill.h"
#include "ui/results/point_pages.h"
#include "ui/shell/session.h"
#include "ui/slopeview/slope_profile_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace vexa {

namespace {

void bringToFront(QWidget* window)
{
    window->raise();
    window->activateWindow();
}

} // namespace

ResultPresenter::ResultPresenter(Session& session) : QObject(&session), session_(session)
{
    setObjectName(QStringLiteral("resultPages"));
    session_.setResultsSaver([this] { return saveResults(); });
    const GraphId none = GraphId::BounceHeight;
    addPage(
        ResultPageKind::PointData, none, [this] { return createDataPage(); },
        [] { return PageButton::Next; });
    addPage(
        ResultPageKind::Statistics, none, [this] { return createStatsPage(); },
        [] { return PageButton::Next; });
    addPage(
        ResultPageKind::NoPointData, none, [this] { return createNoDataPage(); },
        [] { return PageButton::Next; });
    addPage(
        ResultPageKind::CellEnd, none, [this] { return createCellEndPage(); },
        [this] {
            cellEndPage().writeHeadings();
            return PageButton::Next;
        });
    addPage(
        ResultPageKind::RocksStopped, none, [this] { return createRocksStoppedPage(); },
        [this] {
            rocksStoppedPage().writeHeadings();
            // Its first button, not the table that Tab also reaches.
            return PageButton::Print;
        });
    addPage(
        ResultPageKind::FinalOptions, none, [this] { return createFinalOptionsPage(); },
        [] { return PageButton::Back; });
    addPage(
        ResultPageKind::Barrier, none, [this] { return createBarrierPage(); },
        [] { return PageButton::Next; });
    for (int g = 0; g < kGraphPageCount; ++g) {
        const GraphId id = static_cast<GraphId>(g);
        addPage(
            ResultPageKind::Graph, id, [this, id] { return createGraphPage(id); },
            [this, id] {
                graphPage(id).activate();
                return PageButton::Next;
            });
    }
}

void ResultPresenter::addPage(ResultPageKind screen, GraphId graph,
                              std::function<ResultPage*()> create,
                              std::function<PageButton()> activate)
{
    // The session owns the pages, so they go before the session's state does.
    session_.screens().add<ResultPage>(std::move(create), static_cast<int>(pages_.size()));
    pages_.push_back({screen, graph, std::move(activate)});
}

int ResultPresenter::keyOf(ResultPageKind screen, GraphId graph) const
{
    for (size_t k = 0; k < pages_.size(); ++k)
        if (pages_[k].screen == screen &&
            (screen != ResultPageKind::Graph || pages_[k].graph == graph))
            return static_cast<int>(k);
    Q_UNREACHABLE();
}

ResultPresenter::PageEntry& ResultPresenter::entry(ResultPageKind screen, GraphId graph)
{
    return pages_[static_cast<size_t>(keyOf(screen, graph))];
}

ResultPage& ResultPresenter::page(ResultPageKind screen, GraphId graph)
{
    return session_.screens().get<ResultPage>(keyOf(screen, graph));
}

ResultPage* ResultPresenter::existingPage(ResultPageKind screen, GraphId graph)
{
    return session_.screens().existing<ResultPage>(keyOf(screen, graph));
}

const RunResults& ResultPresenter::results() const
{
    return const_cast<ResultPresenter*>(this)->pagedResults();
}

RunResults& ResultPresenter::pagedResults()
{
    if (!session_.resultPagesModel.paged)
        qFatal("the result pages were asked for results before they were entered");
    return *session_.resultPagesModel.paged;
}

bool ResultPresenter::takeResults()
{
    if (!session_.results)
        return false;
    if (!session_.resultPagesModel.paged)
        session_.resultPagesModel.paged = std::make_shared<RunResults>(*session_.results);
    return true;
}

QString ResultPresenter::path() const
{
    return pathText(session_.project.currentPath);
}

ResultPoints ResultPresenter::points()
{
    const RunResults& r = results();
    ResultPoints p;
    for (size_t k = 1; k <= 3; ++k) {
        p.present[k] = k == 1 || r.tally[k].count != -1;
        p.rocks[k] = p.present[k] && r.tally[k].count != 0;
    }
    p.barriers = static_cast<int>(std::min(r.barriers.size(), r.barrierTally.size()));
    return p;
}

QWidget* ResultPresenter::shownPage() const
{
    for (int k = 0; k < static_cast<int>(pages_.size()); ++k)
        if (ResultPage* page = session_.screens().existing<ResultPage>(k);
            page && page->isVisible())
            return page;
    return nullptr;
}

void ResultPresenter::hideAllBut(QWidget* keep)
{
    for (int k = 0; k < static_cast<int>(pages_.size()); ++k)
        if (ResultPage* page = session_.screens().existing<ResultPage>(k);
            page && page != keep && page->isVisible())
            page->hide();
}

void ResultPresenter::show(ResultPageKind screen, GraphId graph)
{
    if (screen == ResultPageKind::None || screen == ResultPageKind::SlopeView) {
        hideAllBut(nullptr);
        showSlopeView();
        return;
    }
    const PageButton focus = entry(screen, graph).activate();
    ResultPage* shown = &page(screen, graph);
    shown->show();
    bringToFront(shown);
    shown->focusButton(focus);
    hideAllBut(shown);
}

void ResultPresenter::showSlopeView()
{
    QWidget* view = session_.screens().existing<SlopeProfileView>();
    if (!view)
        return;
    view->show();
    bringToFront(view);
}

void ResultPresenter::keepRemarks(const QString& text)
{
    session_.resultPagesModel.remarks = text.toLatin1().toStdString();
}

void ResultPresenter::fillPoint(int point)
{
    pointShown_ = point;
    const QString remarks = latinText(session_.resultPagesModel.remarks);
    fillPointPages(dataPage(), statsPage(), results(), point, path(), remarks);
    setRockLine(dataPage(), statsPage(), latinText(results().rockDescription));
}

void ResultPresenter::fillNoData(int point)
{
    noDataPointShown_ = point;
    const QString remarks = latinText(session_.resultPagesModel.remarks);
    fillNoDataPage(noDataPage(), results(), point, path(), remarks);
    noDataPage().setRockLine(latinText(results().rockDescription));
}

bool ResultPresenter::enterAfterRun()
{
    if (!takeResults())
        return false;
    session_.resultPagesModel.remarks = session_.results->remarks;
    go(vexa::enterAfterRun(nav, points()));
    return true;
}

bool ResultPresenter::enterFromFile(const ResultsFilePageTexts& texts)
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

bool ResultPresenter::viewResultsAgain()
{
    if (!takeResults())
        return false;
    go(vexa::viewResultsAgain(nav, points()));
    return true;
}

void ResultPresenter::goToInputPreview()
{
    session_.returnToPreview([this] { emit inputPreviewRequested(); });
}

void ResultPresenter::retitle(const QString& dataCaption, const QString& statisticsCaption)
{
    if (ResultPage* data = existingPage(ResultPageKind::PointData))
        data->setWindowTitle(dataCaption);
    if (ResultPage* stats = existingPage(ResultPageKind::Statistics))
        stats->setWindowTitle(statisticsCaption);
}

void ResultPresenter::closeFileByButton()
{
    session_.beginClose(FileState::CloseReason::Button);
    session_.closeFile();
}

void ResultPresenter::closeAll()
{
    nav = ResultNavigation{};
    pointShown_ = 1;
    noDataPointShown_ = 1;
    // A page may be closing the file from one of its own buttons: it goes later.
    for (int k = 0; k < static_cast<int>(pages_.size()); ++k)
        session_.screens().close<ResultPage>(k);
}

ResultPresenter& installResultScreens(Session& session)
{
    if (ResultPresenter* existing = resultPresenter(session))
        return *existing;
    auto* pages = new ResultPresenter(session);
    session.setResultsFileHandler(
        [pages](const ResultsFilePageTexts& texts) { pages->enterFromFile(texts); });
    QObject::connect(&session, &Session::resultPagesRetitled, pages,
                     [pages](const QString& dataCaption, const QString& statisticsCaption) {
                         pages->retitle(dataCaption, statisticsCaption);
                     });
    session.addResetHandler([pages] { pages->closeAll(); });
    session.screens().whenMade<SlopeProfileView>([pages](SlopeProfileView& view) {
        QObject::connect(&view, &SlopeProfileView::viewResultsRequested, pages,
                         &ResultPresenter::enterAfterRun);
    });
    return *pages;
}

ResultPresenter* resultPresenter(Session& session)
{
    return session.findChild<ResultPresenter*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace vexa
