// Printed page texts from the report texts and the results.
#include "ui/report/report_page_texts.h"

#include "ui/platform/path_names.h"
#include "ui/platform/platform.h"
#include "ui/results/grid_pages.h"

namespace vexa {

namespace {

QString latin(const std::string& s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

std::vector<PrintedGridRow> gridRows(const TextGrid& grid)
{
    // As the screen shows them: whole pixels of 15 twips.
    const double height = twips(kResultGridRowTwips) * 15.0;
    std::vector<PrintedGridRow> rows;
    for (int r = 1; r < grid.rows; ++r) {
        PrintedGridRow row;
        for (int c = 0; c < grid.columns; ++c)
            row.cells.append(latin(grid.at(r, c)));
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
    t.units = latin(s.units);
    t.numberOfCells = latin(s.numberOfCells);
    t.analysisPoint1 = latin(s.analysisPointX1);
    t.analysisPoint2 = latin(s.analysisPointX2);
    t.analysisPoint3 = latin(s.analysisPointX3);
    t.yTop = latin(s.initialYTop);
    t.yBase = latin(s.initialYBase);
    t.remarks = latin(s.remarks);
    t.cellCount = static_cast<int>(texts.cells.size());
    t.cellRow = [cells = texts.cells](int cell) {
        QStringList row;
        if (cell < 1 || static_cast<size_t>(cell) > cells.size())
            return row;
        for (const std::string& text : cells[static_cast<size_t>(cell - 1)])
            row << latin(text);
        return row;
    };
    return t;
}

SimulationSpecificationsTexts simulationSpecificationsTexts(const ReportTexts& texts)
{
    const RunSettingTexts& s = texts.settings;
    SimulationSpecificationsTexts t;
    t.filePath = pathText(texts.currentPath);
    t.numberOfRocks = latin(s.numberOfRocks);
    t.xVelocity = latin(s.startX);
    t.xVelocityUnit = latin(texts.velocityUnitLabel);
    t.yVelocity = latin(s.startY);
    t.yVelocityUnit = latin(texts.velocityUnitLabel);
    t.startingCell = latin(s.startingCellNumber);
    t.endingCell = latin(s.endingCellNumber);
    t.density = latin(s.rockDensity);
    t.densityUnit = latin(texts.densityUnitLabel);
    t.shape = latin(s.shape);
    t.diameter = latin(s.diameter);
    t.diameterUnit = latin(texts.lengthUnitLabel);
    t.length = latin(s.length);
    t.lengthUnit = latin(texts.lengthUnitLabel);
    t.thickness = latin(s.thickness);
    t.thicknessUnit = latin(texts.lengthUnitLabel);
    return t;
}

CellEndTableTexts cellEndTableTexts(const RunResults& results, const QString& path)
{
    CellEndTableTexts t;
    t.filePath = path;
    t.velocityUnits = latin(results.cellEndTable.velocityUnitsLabel);
    t.bounceUnits = latin(results.cellEndTable.bounceUnitsLabel);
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
