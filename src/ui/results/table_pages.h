// The two table pages at the end of the paging: the cell-end table and the
// rocks-stopped table.
#pragma once

#include "ui/results/result_page.h"

class QLabel;
class QPushButton;

namespace vexa {

class GridControl;
struct CellEndTable;
struct RocksStoppedTable;

// A result grid as its sizing rule made it, and grown with its window: taller by what
// the window grew, up to the height that shows every row (then without its bar).
struct GrownGrid
{
    int sizedHeight = 0;
    bool sizedBar = false;
    void apply(GridControl& grid, int extraHeight) const;
};

class CellEndPage : public ResultPage
{
    Q_OBJECT
  public:
    CellEndPage();
    // Heading row, alignments and the cell numbers, written on every activation.
    void writeHeadings();
    // Column widths and grid height by the 14-row rule (grid_sizing.h) for the rows the
    // grid holds now.
    void sizeGrid(bool readFromResultsFile);
    // The table of the results, its unit captions and its caption.
    void showTable(const CellEndTable& table);

  private:
    void relayOut(QSize extra);

    GridControl* grdDataCollected;
    QLabel* lblVelocityUnits;
    QLabel* lblBounceUnits;
    QPushButton* cmdPrint;
    QPushButton* cmdBack;
    QPushButton* cmdNext;
    GrownGrid grown_;
};

class RocksStoppedPage : public ResultPage
{
    Q_OBJECT
  public:
    RocksStoppedPage();
    // Heading row, centring and the 14-row rule, on every activation.
    void writeHeadings();
    // Results from a file: "Close File" in place of "Next", and the PDF report, which
    // such results have no final options screen to offer from.
    void offerCloseFile();
    // The table of the results and its caption.
    void showTable(const RocksStoppedTable& table);

  private:
    void relayOut(QSize extra);

    GridControl* grdRocksStopped;
    QPushButton* cmdPrint;
    QPushButton* cmdBack;
    QPushButton* cmdNext;
    QPushButton* cmdClose;
    QPushButton* cmdSavePdf;
    GrownGrid grown_;
    int pdfRowHeight_ = 0;
};

} // namespace vexa
