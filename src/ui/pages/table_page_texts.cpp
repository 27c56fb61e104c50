// The result tables' texts from the results.
#include "ui/pages/table_page_texts.h"

#include "ui/platform/latin_text.h"
#include "ui/platform/platform.h"

namespace vexa {

namespace {

std::vector<PrintedGridRow> gridRows(const TextGrid& grid)
{
    const double height = twips(kResultGridRowTwips) * 15.0;
    std::vector<PrintedGridRow> rows;
    for (int r = 1; r < grid.rows; ++r) {
        PrintedGridRow row;
        for (int c = 0; c < grid.columns; ++c)
            row.cells.append(latinText(grid.at(r, c)));
        row.heightTwips = height;
        rows.push_back(row);
    }
    return rows;
}

} // namespace

CellEndTableTexts cellEndTableTexts(const RunResults& results, const QString& path)
{
    CellEndTableTexts t;
    t.filePath = path;
    t.velocityUnits = latinText(results.cellEndTable.velocityUnitsLabel);
    t.bounceUnits = latinText(results.cellEndTable.bounceUnitsLabel);
    t.rows = gridRows(results.cellEndTable.grid);
    return t;
}

RocksStoppedTableTexts rocksStoppedTableTexts(const RunResults& results, const QString& path)
{
    RocksStoppedTableTexts t;
    t.filePath = path;
    t.rows = gridRows(results.rocksStoppedTable.grid);
    return t;
}

} // namespace vexa
