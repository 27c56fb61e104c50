// The result sequence of one open file: the pages after a run or after opening a
// results file, the graph pages, the table pages and the final options screen, and
// every Next and Back between them.
#pragma once

#include "ui/results/graphs/graph_pages.h"
#include "ui/results/result_navigation.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

namespace vexa {

class Session;
struct RunResults;
struct ResultsFilePageTexts;
class frmAnalysisPointData;
class frmStats;
class frmNoAnalysisPointData;
class frmDataCollected;
class frmRocksStopped;
class frmLast;

class ResultPages : public QObject
{
    Q_OBJECT
  public:
    explicit ResultPages(Session& session);

    // The slope view's "View Results" (the view hides itself).
    void enterAfterRun();
    // The shell read a results file into session.results: first page, no Back.
    void enterFromFile(const ResultsFilePageTexts& texts);
    // frmLast's "View Results Again".
    void viewResultsAgain();
    // frmLast's "Go To Input File Preview".
    void goToInputPreview();

    ResultNavigation nav;

    // The pages, created when first asked for; the reset closes them.
    frmAnalysisPointData& dataPage();
    frmStats& statsPage();
    frmNoAnalysisPointData& noDataPage();
    frmDataCollected& cellEndPage();
    frmRocksStopped& rocksStoppedPage();
    frmLast& lastPage();
    GraphPage& graphPage(GraphId id);
    // The visible page of the sequence (nullptr when none).
    QWidget* shownPage() const;

    // Hooks to screens of other families, set by the program's wiring.
    // Shows input file preview part A with the kept project (Go To Input File Preview);
    // the default shows the screen "frmInputFilePreview".
    std::function<void()> showInputPreview;

    // frmLast's two saves.
    void saveResults();
    void saveReport();
    void savePdfReport();
    // The print buttons of the five text pages.
    void printShownPointPage(QWidget* page);
    void printCellEndTable();
    void printRocksStoppedTable();

    // The reset: the navigation state back to its start, every page closed.
    void closeAll();

    // After a replace in the save-as routine.
    void retitle(const QString& dataCaption, const QString& statisticsCaption);

    void copyGraph(GraphId id);
    void printGraph(GraphId id);

  private:
    RunResults& results();
    QString path() const;
    bool present(int point);
    bool hasRocks(int point);
    bool pointsTwoAndThreeAbsent();
    CursorPoint effectiveCursor();
    int lastPresentPoint();

    void show(ResultScreen screen, GraphId graph = GraphId::BounceHeight);
    void hideAllBut(QWidget* keep);
    void showSlopeView();
    void takeRemarks(const QString& text);
    void fillPoint(int point);
    void fillNoData(int point);
    void showPointPage(int point, bool statisticsWhenAsked);

    void dataNext();
    void dataBack();
    void statsNext();
    void noDataNext();
    void noDataBack();
    void advancePoint();
    void goBackPoint(bool fromNoData);
    void goFirstGraph();
    void showLastPointPage();
    void graphNext(GraphId from);
    void graphBack(GraphId from);
    void showGraph(GraphId id, bool build);
    void closeFileByButton();

    void wirePage(QWidget* page, bool escapeAlways = true);
    // The factories the session calls when a page is first asked for.
    QWidget* createDataPage();
    QWidget* createStatsPage();
    QWidget* createNoDataPage();
    QWidget* createCellEndPage();
    QWidget* createRocksStoppedPage();
    QWidget* createLastPage();
    QWidget* createGraphPage(GraphId id);

    Session& session_;
    QPointer<frmAnalysisPointData> data_;
    QPointer<frmStats> stats_;
    QPointer<frmNoAnalysisPointData> noData_;
    QPointer<frmDataCollected> cellEnd_;
    QPointer<frmRocksStopped> stopped_;
    QPointer<frmLast> last_;
    std::array<QPointer<GraphPage>, kGraphPageCount> graphs_{};
};

// Creates the result pages of the session and plugs them into the shell: the
// results file handler, the slope view's "View Results", the reset.
ResultPages& installResultPages(Session& session);
// The shell's name for it (ui/results/install_results.h).
void installResultScreens(Session& session);
// The installed pages of the session (nullptr before installResultPages).
ResultPages* resultPages(Session& session);

} // namespace vexa
