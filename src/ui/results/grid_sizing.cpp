// The 14-row rule of the result grids.
#include "ui/results/grid_sizing.h"

namespace vexa {

// Turns a row count, heading row included, into the scroll bar choice and the twip allowances that
// the height and width formulas use: 13 rows still fit, 14 do not.
CellEndGridSizing cellEndSizing(int rows, bool readFromResultsFile)
{
    CellEndGridSizing s;
    s.fitsAllRows = rows < kGridFitRowLimit;
    s.verticalScrollBar = !s.fitsAllRows;
    s.heightAddTwips = s.fitsAllRows && readFromResultsFile ? 100 : 115;
    s.column4ReserveTwips = s.fitsAllRows ? 115 : 320;
    return s;
}

RocksStoppedGridSizing rocksStoppedSizing(int rows)
{
    RocksStoppedGridSizing s;
    s.fitsAllRows = rows < kGridFitRowLimit;
    s.verticalScrollBar = !s.fitsAllRows;
    s.heightAddTwips = 143;
    return s;
}

} // namespace vexa
