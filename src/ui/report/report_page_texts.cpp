// Printed page texts from the report texts and the results.
#include "ui/report/report_page_texts.h"

#include "ui/platform/latin_text.h"
#include "ui/platform/path_names.h"
#include "ui/platform/platform.h"
#include "ui/results/grid_pages.h"

namespace vexa {

namespace {

std::vector<PrintedGridRow> gridRows(const TextGrid& grid)
{
    // As the screen shows them: whole pixels of 15 twips.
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

InputFileTexts inputFileTexts(const ReportTexts& texts)
{
    const InputSpecifications& s = texts.specifications;
    InputFileTexts t;
    t.filePath = pathText(texts.currentPath);
    t.units = latinText(s.units);
    t.numberOfCells = latinText(s.numberOfCells);
    t.analysisPoint1 = latinText(s.analysisPointX1);
    t.analysisPoint2 = latinText(s.analysisPointX2);
    t.analysisPoint3 = latinText(s.analysisPointX3);
    t.yTop = latinText(s.initialYTop);
    t.yBase = latinText(s.initialYBase);
    t.remarks = latinText(s.remarks);
    t.cellCount = static_cast<int>(texts.cells.size());
    t.cellRow = [cells = texts.cells](int cell) {
        QStringList row;
        if (cell < 1 || static_cast<size_t>(cell) > cells.size())
            return row;
        for (const std::string& text : cells[static_cast<size_t>(cell - 1)])
            row << latinText(text);
        return row;
    };
    return t;
}

SimulationSpecificationsTexts simulationSpecificationsTexts(const ReportTexts& texts)
{
    const RunSettingTexts& s = texts.settings;
    SimulationSpecificationsTexts t;
    t.filePath = pathText(texts.currentPath);
    t.numberOfRocks = latinText(s.numberOfRocks);
    t.xVelocity = latinText(s.startX);
    t.xVelocityUnit = latinText(texts.velocityUnitLabel);
    t.yVelocity = latinText(s.startY);
    t.yVelocityUnit = latinText(texts.velocityUnitLabel);
    t.startingCell = latinText(s.startingCellNumber);
    t.endingCell = latinText(s.endingCellNumber);
    t.density = latinText(s.rockDensity);
    t.densityUnit = latinText(texts.densityUnitLabel);
    t.shape = latinText(s.shape);
    t.diameter = latinText(s.diameter);
    t.diameterUnit = latinText(texts.lengthUnitLabel);
    t.length = latinText(s.length);
    t.lengthUnit = latinText(texts.lengthUnitLabel);
    t.thickness = latinText(s.thickness);
    t.thicknessUnit = latinText(texts.lengthUnitLabel);
    return t;
}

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
