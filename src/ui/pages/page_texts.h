// The texts each printed page shows, gathered when its print button is pressed: the
// pages print what the screens show (their controls or their models), never recompute it.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace vexa {

// What every analysis point page begins with: the path its caption ends in, the point
// line and the rock line.
struct PointPageHead
{
    QString filePath;      // currentPath
    QString analysisPoint; // lblAnalysisPoint
    QString rockInfo;      // lblRockInfo
};

// PointDataPage: every field is the control's text as shown.
struct AnalysisPointPageTexts : PointPageHead
{
    QString rocksPast;                                         // lblRocksPast
    QString velocityHead;                                      // lblVelocity
    QString bounceHead;                                        // lblBounceHeight
    QString kineticHead;                                       // lblKinetic
    QString maxVelocity, avgVelocity, minVelocity, sdVelocity; // lblMaxVelocity ..
    QString maxBounce, avgBounce, gMeanBounce, sdBounce;       // lblMaxBH, lblAvgBH, ..
    QString maxKinetic, avgKinetic, sdKinetic;                 // lblMaxKE, lblAvgKE, lblSDKE
    QString remarks;                                           // txtRemarks
};

// NoPointDataPage.
struct NoDataPageTexts : PointPageHead
{
    QString banner;        // lblBanner: the no-data banner, with its parentheses
    QString remarks;       // txtRemarks
};

// StatisticsPage. The percentile rows are 50, 75, 90, 95, 98 %.
struct StatisticsPageTexts : PointPageHead
{
    QString rocksPast;               // lblRocksPast
    QString velocityUnit;            // "ft/sec" / "m/sec"
    QString energyUnit;              // "ft-lb" / "J"
    QString lengthUnit;              // "ft" / "m"
    std::array<QString, 5> velocity; // lblVelocity50 .. lblVelocity98
    std::array<QString, 5> energy;   // lblEnergy50 .. lblEnergy98
    std::array<QString, 5> bounce;   // lblBounce50 .. lblBounce98
};

// One body row of a result grid (grid row r >= 1): its cell texts and the height the
// row has on the screen, in twips (pixels x 15).
struct PrintedGridRow
{
    QStringList cells;
    double heightTwips = 240;
};

// CellEndPage: grdDataCollected rows 1 .. rows-1, six columns each.
struct CellEndTableTexts
{
    QString filePath;
    QString velocityUnits; // lblVelocityUnits
    QString bounceUnits;   // lblBounceUnits
    std::vector<PrintedGridRow> rows;
};

// RocksStoppedPage: grdRocksStopped rows 1 .. rows-1, two columns each.
struct RocksStoppedTableTexts
{
    QString filePath;
    std::vector<PrintedGridRow> rows;
};

// DimensionsScreen with RockSpecificationsScreen: the fields as entered and their
// unit labels. length is printed for "Cylindrical", thickness for "Discoidal".
struct SimulationSpecificationsTexts
{
    QString filePath;
    // "Rock Density:  165 lb/ft^3" and the like (simulationSpecificationLines), the
    // length or thickness by the shape box's text as chosen.
    QStringList lines;
};

// PreviewHeaderScreen (part A fields) with CellGridScreen's grid.
struct InputFileTexts
{
    QString filePath;
    // "Units of Measure:  U.S." to the starting zone's base (inputSpecificationLines).
    QStringList specificationLines;
    QString remarks;
    int cellCount = 0; // cells 1 .. cellCount are printed
    // The seven texts of cell c's grid row (surface roughness, tangential, normal, begin X,
    // begin Y, end X, end Y), as preview part B's grid holds them. Called once per cell,
    // in order.
    std::function<QStringList(int cell)> cellRow;
};

} // namespace vexa
