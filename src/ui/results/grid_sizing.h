// How the two result grids size themselves for their rows. Below 14 rows a grid
// shrinks to show every row with no scroll bar; from 14 rows on it keeps its designed
// height and shows a vertical scroll bar. Sizes in twips.
#pragma once

namespace vexa {

inline constexpr int kGridFitRowLimit = 14;

struct CellEndGridSizing
{
    bool fitsAllRows = false; // rows < 14, that is at most 12 cells
    bool verticalScrollBar = false;
    int heightAddTwips = 115;    // added to the sum of the row heights when fitting
    int column4ReserveTwips = 0; // 115 when fitting, 320 with the scroll bar

    // Column 4 takes what the five measured columns leave.
    double column4Width(double gridWidth, double fiveOtherWidths) const
    {
        return gridWidth - fiveOtherWidths - column4ReserveTwips;
    }
    double height(double designedHeight, double sumOfRowHeights) const
    {
        return fitsAllRows ? heightAddTwips + sumOfRowHeights : designedHeight;
    }
};

struct RocksStoppedGridSizing
{
    bool fitsAllRows = false;
    bool verticalScrollBar = false;
    int heightAddTwips = 143;

    double columnWidth(double gridWidth) const
    {
        return fitsAllRows ? gridWidth / 2 - 30 : (gridWidth - 250) / 2;
    }
    double height(double designedHeight, double sumOfRowHeights) const
    {
        return fitsAllRows ? heightAddTwips + sumOfRowHeights : designedHeight;
    }
};

// A table read from a results file fits its rows 15 twips shorter than a run's.
CellEndGridSizing cellEndSizing(int rows, bool readFromResultsFile);
RocksStoppedGridSizing rocksStoppedSizing(int rows);

} // namespace vexa
