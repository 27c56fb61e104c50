// The result sequence: creating the pages, showing one at a time, the entries.
#include "ui/results/result_pages.h"
#include "ui/platform/path_names.h"

#include "io/results_file.h"
#include "model/run_results.h"
#include "ui/results/final/frm_last.h"
#include "ui/results/graphs/graph_control.h"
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

void bringToFront(QWidget* window)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window->raise();
    window->activateWindow();
}

} // namespace

ResultPages::ResultPages(Session& session) : QObject(&session), session_(session)
{
    setObjectName(QStringLiteral("resultPages"));
    // The session owns the pages, so they go before the session's state does.
    session.registerScreen("frmAnalysisPointData", [this] { return createDataPage(); });
    session.registerScreen("frmStats", [this] { return createStatsPage(); });
    session.registerScreen("frmNoAnalysisPointData", [this] { return createNoDataPage(); });
    session.registerScreen("frmDataCollected", [this] { return createCellEndPage(); });
    session.registerScreen("frmRocksStopped", [this] { return createRocksStoppedPage(); });
    session.registerScreen("frmLast", [this] { return createLastPage(); });
    for (int g = 0; g < kGraphPageCount; ++g) {
        const GraphId id = static_cast<GraphId>(g);
        session.registerScreen(graphDesign(id).name, [this, id] { return createGraphPage(id); });
    }
}

RunResults& ResultPages::results()
{
    if (!session_.results)
        session_.results = std::make_shared<RunResults>();
    return *session_.results;
}

QString ResultPages::path() const
{
    return pathText(session_.project.currentPath);
}

bool ResultPages::present(int point)
{
    if (point == 1)
        return true;
    return results().tally[static_cast<size_t>(point)].count != -1;
}

bool ResultPages::hasRocks(int point)
{
    return present(point) && results().tally[static_cast<size_t>(point)].count != 0;
}

bool ResultPages::pointsTwoAndThreeAbsent()
{
    return !present(2) && !present(3);
}

CursorPoint ResultPages::effectiveCursor()
{
    return pointsTwoAndThreeAbsent() ? CursorPoint::Last : nav.ResultCursor;
}

int ResultPages::lastPresentPoint()
{
    return present(3) ? 3 : present(2) ? 2 : 1;
}

QWidget* ResultPages::shownPage() const
{
    const std::array<QWidget*, 6> pages{data_, stats_, noData_, cellEnd_, stopped_, last_};
    for (QWidget* w : pages)
        if (w && w->isVisible())
            return w;
    for (const auto& g : graphs_)
        if (g && g->isVisible())
            return g;
    return nullptr;
}

void ResultPages::hideAllBut(QWidget* keep)
{
    const std::array<QWidget*, 6> pages{data_, stats_, noData_, cellEnd_, stopped_, last_};
    for (QWidget* w : pages)
        if (w && w != keep && w->isVisible())
            w->hide();
    for (const auto& g : graphs_)
        if (g && g != keep && g->isVisible())
            g->hide();
}

void ResultPages::show(ResultScreen screen, GraphId graph)
{
    QWidget* page = nullptr;
    QWidget* focus = nullptr;
    switch (screen) {
    case ResultScreen::None:
    case ResultScreen::SlopeView:
        hideAllBut(nullptr);
        showSlopeView();
        return;
    case ResultScreen::Data:
        page = &dataPage();
        focus = data_->cmdNext;
        nav.DataPageShown = true;
        break;
    case ResultScreen::Stats:
        page = &statsPage();
        focus = stats_->cmdNext;
        break;
    case ResultScreen::NoData:
        page = &noDataPage();
        focus = noData_->cmdNext;
        break;
    case ResultScreen::Graph:
        page = &graphPage(graph);
        graphPage(graph).activate();
        focus = graphPage(graph).cmdNextGraph;
        break;
    case ResultScreen::DataCollected:
        page = &cellEndPage();
        cellEnd_->writeHeadings();
        focus = cellEnd_->cmdNext;
        break;
    case ResultScreen::RocksStopped:
        page = &rocksStoppedPage();
        stopped_->writeHeadings();
        break;
    case ResultScreen::Last:
        page = &lastPage();
        focus = last_->cmdBack;
        break;
    }
    page->show();
    bringToFront(page);
    if (focus)
        focus->setFocus();
    hideAllBut(page);
}

void ResultPages::showSlopeView()
{
    QWidget* view = session_.existingScreen(QStringLiteral("frmSlopeProfile"));
    if (!view)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmSlopeProfile"))
                view = w;
    if (!view)
        return;
    view->show();
    bringToFront(view);
}

void ResultPages::takeRemarks(const QString& text)
{
    results().remarks = text.toLatin1().toStdString();
}

void ResultPages::fillPoint(int point)
{
    fillPointPages(dataPage(), statsPage(), results(), point, path());
    setRockLine(dataPage(), statsPage(), latin(results().rockDescription));
}

void ResultPages::fillNoData(int point)
{
    fillNoDataPage(noDataPage(), results(), point, path());
    noData_->lblRockInfo->setText(latin(results().rockDescription));
}

void ResultPages::enterAfterRun()
{
    nav.ResultsFromFile = false;
    nav.ResultCursor = CursorPoint::AP1;
    if (!hasRocks(1)) {
        fillNoData(1);
        show(ResultScreen::NoData);
        return;
    }
    fillPoint(1);
    show(ResultScreen::Data);
}

void ResultPages::enterFromFile(const ResultsFilePageTexts& texts)
{
    // A fresh file: a close confirmed on the last one no longer spares the question.
    session_.flags.clearCloseFlags();
    session_.project.currentPath = texts.currentPath;
    results().remarks = texts.remarks;
    results().rockDescription = texts.rockDescription;
    nav = ResultNavigation{};
    nav.ResultsFromFile = true;
    if (!hasRocks(1)) {
        fillNoData(1);
        noData_->cmdBack->setVisible(false);
        show(ResultScreen::NoData);
        return;
    }
    fillPoint(1);
    data_->cmdBack->setVisible(false);
    show(ResultScreen::Data);
}

void ResultPages::viewResultsAgain()
{
    if (!hasRocks(1)) {
        fillNoData(1);
        show(ResultScreen::NoData);
    } else {
        // The shared pages may be showing another point.
        if (present(2) || present(3))
            fillPoint(1);
        show(ResultScreen::Data);
    }
    nav.ResultCursor = CursorPoint::AP1;
    nav.ShowStatistics = false;
    nav.StatisticsAsked = false;
}

void ResultPages::goToInputPreview()
{
    session_.flags.goToPreviewUnderway = true;
    session_.flags.returnedFromResults = true;
    session_.reset();
    if (showInputPreview)
        showInputPreview();
    else if (QWidget* preview = session_.screen(QStringLiteral("frmInputFilePreview")))
        preview->show();
    session_.flags.goToPreviewUnderway = false;
}

void ResultPages::retitle(const QString& dataCaption, const QString& statisticsCaption)
{
    if (data_)
        data_->setWindowTitle(dataCaption);
    if (stats_)
        stats_->setWindowTitle(statisticsCaption);
}

void ResultPages::closeFileByButton()
{
    session_.flags.closeByButton = true;
    session_.closeFile();
}

void ResultPages::closeAll()
{
    nav = ResultNavigation{};
    std::vector<QWidget*> pages{data_, stats_, noData_, cellEnd_, stopped_, last_};
    for (const auto& g : graphs_)
        pages.push_back(g);
    data_ = nullptr;
    stats_ = nullptr;
    noData_ = nullptr;
    cellEnd_ = nullptr;
    stopped_ = nullptr;
    last_ = nullptr;
    for (auto& g : graphs_)
        g = nullptr;
    // A page may be closing the file from one of its own buttons: it goes later.
    for (QWidget* w : pages)
        closeScreenLater(w);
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
    frmSlopeProfile::viewResultsHandler() = [](Session& s) {
        if (ResultPages* p = resultPages(s))
            p->enterAfterRun();
    };
    return *pages;
}

void installResultScreens(Session& session)
{
    installResultPages(session);
}

ResultPages* resultPages(Session& session)
{
    return session.findChild<ResultPages*>(QStringLiteral("resultPages"),
                                           Qt::FindDirectChildrenOnly);
}

} // namespace vexa
