// The pages of the result sequence of one open file: the pages after a run or after
// opening a results file, the graph pages, the table pages and the final options
// screen. Where Next and Back lead is decided by result_sequence.h; this presenter
// keeps the one list of pages, fills them and shows the page each step names.
#pragma once

#include "ui/results/graphs/graph_page.h"
#include "ui/results/result_navigation.h"
#include "ui/results/result_sequence.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace vexa {

class Session;
struct RunResults;
struct ResultsFilePageTexts;
class PointDataPage;
class StatisticsPage;
class NoPointDataPage;
class CellEndPage;
class RocksStoppedPage;
class FinalOptionsPage;

class ResultPresenter : public QObject
{
    Q_OBJECT
  public:
    explicit ResultPresenter(Session& session);

    // The slope view's "View Results" (the view hides itself). Each entry shows nothing
    // and gives false when the session holds no results.
    bool enterAfterRun();
    // The shell read a results file into session.results: first page, no Back.
    bool enterFromFile(const ResultsFilePageTexts& texts);
    // FinalOptionsPage's "View Results Again".
    bool viewResultsAgain();
    // FinalOptionsPage's "Go To Input File Preview".
    void goToInputPreview();

    ResultNavigation nav;

    // The pages, created when first asked for; the reset closes them.
    PointDataPage& dataPage();
    StatisticsPage& statsPage();
    NoPointDataPage& noDataPage();
    CellEndPage& cellEndPage();
    RocksStoppedPage& rocksStoppedPage();
    FinalOptionsPage& finalOptionsPage();
    GraphPage& graphPage(GraphId id);
    // The visible page of the sequence (nullptr when none).
    QWidget* shownPage() const;

    // FinalOptionsPage's saves; saveResults is true when the results file was written.
    bool saveResults();
    void saveReport();
    void savePdfReport();
    // The print buttons of the five text pages.
    void printShownPointPage(QWidget* page);
    void printCellEndTable();
    void printRocksStoppedTable();

  signals:
    // "Go To Input File Preview" after its reset: the preview's part A is shown.
    void inputPreviewRequested();

  public:
    // The reset: the navigation state back to its start, every page closed.
    void closeAll();

    // After a replace in the save-as routine.
    void retitle(const QString& dataCaption, const QString& statisticsCaption);

    void copyGraph(GraphId id);
    void printGraph(GraphId id);

  private:
    // One entry per page of the sequence: which page it is and what it does each time
    // it is shown (giving the button to focus). The page itself is the
    // session's screen of type ResultPage whose key is the entry's place in the list;
    // the shown page is looked for in this order.
    struct PageEntry
    {
        ResultPageKind screen;
        GraphId graph;
        std::function<PageButton()> activate;
    };
    void addPage(ResultPageKind screen, GraphId graph, std::function<ResultPage*()> create,
                 std::function<PageButton()> activate);
    int keyOf(ResultPageKind screen, GraphId graph) const;
    PageEntry& entry(ResultPageKind screen, GraphId graph = GraphId::BounceHeight);
    // The page, created when first asked for.
    ResultPage& page(ResultPageKind screen, GraphId graph = GraphId::BounceHeight);
    template <class T> T& pageAs(ResultPageKind screen, GraphId graph = GraphId::BounceHeight)
    {
        return static_cast<T&>(page(screen, graph));
    }
    // The page if it lives now (nullptr otherwise); never creates it.
    ResultPage* existingPage(ResultPageKind screen, GraphId graph = GraphId::BounceHeight);

    // The results as the pages show them (Session::resultPagesModel.paged), made from
    // the session's by the entries, which show nothing without them: every page made
    // has them until the reset closes it.
    const RunResults& results() const;
    // The same, for the distributions the paging and the saves build.
    RunResults& pagedResults();
    // Makes the paged results from the session's when there are none yet; false when
    // the session holds no results.
    bool takeResults();
    QString path() const;
    ResultPoints points();

    // Next or Back pressed on a page; carrying out one step of the sequence.
    void move(ResultPageKind from, ResultMove move, GraphId graph = GraphId::BounceHeight);
    void go(const ResultStep& step);
    void show(ResultPageKind screen, GraphId graph = GraphId::BounceHeight);
    void hideAllBut(QWidget* keep);
    void showSlopeView();
    void keepRemarks(const QString& text);
    void fillPoint(int point);
    void fillNoData(int point);
    void buildGraph(GraphId id);
    void closeFileByButton();

    void wirePage(QWidget* page, int helpTopic, bool escapeAlways = true);
    // The page's Next and Back move the sequence on from kind; action runs on button.
    void connectMoves(ResultPage* page, ResultPageKind kind, GraphId graph = GraphId::BounceHeight);
    void onButton(ResultPage* page, PageButton button, std::function<void()> action);
    // The factories the session calls when a page is first asked for.
    ResultPage* createDataPage();
    ResultPage* createStatsPage();
    ResultPage* createNoDataPage();
    ResultPage* createCellEndPage();
    ResultPage* createRocksStoppedPage();
    ResultPage* createFinalOptionsPage();
    ResultPage* createGraphPage(GraphId id);
    ResultPage* createBarrierPage();
    void fillBarrier(int barrier);

    Session& session_;
    std::vector<PageEntry> pages_;
    // The analysis point the point pages and the no-data page were last filled for.
    int pointShown_ = 1;
    int noDataPointShown_ = 1;
};

// The installed pages of the session (nullptr before installResultScreens).
ResultPresenter* resultPresenter(Session& session);

} // namespace vexa
