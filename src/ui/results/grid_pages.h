// The two table pages at the end of the paging: the cell-end table and the
// rocks-stopped table.
#pragma once

#include "ui/results/result_window.h"

class QLabel;
class QPushButton;

namespace vexa {

class GridControl;

class CellEndPage : public ResultWindow
{
    Q_OBJECT
  public:
    CellEndPage();
    // Heading row, alignments and the cell numbers, written on every activation.
    void writeHeadings();
    // Column widths and grid height by the 14-row rule (grid_sizing.h) for the rows the
    // grid holds now.
    void sizeGrid(bool readFromResultsFile);

    GridControl* grdDataCollected;
    QLabel* lblVelocityUnits;
    QLabel* lblBounceUnits;
    QPushButton* cmdPrint;
    QPushButton* cmdBack;
    QPushButton* cmdNext;
};

class RocksStoppedPage : public ResultWindow
{
    Q_OBJECT
  public:
    RocksStoppedPage();
    // Heading row, centring and the 14-row rule, on every activation.
    void writeHeadings();
    // Results from a file: "Close File" in place of "Next".
    void offerCloseFile();

    GridControl* grdRocksStopped;
    QPushButton* cmdPrint;
    QPushButton* cmdBack;
    QPushButton* cmdNext;
    QPushButton* cmdClose;
};

} // namespace vexa
