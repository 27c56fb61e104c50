// Everything a run leaves behind: the data collected while the rocks move and the
// statistics, charts and tables derived from it, read by pages, files and reports.
#pragma once

#include "model/unit_system.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexa {

inline constexpr int kAnalysisPointCount = 3;
// Along-slope envelope bins 0..62.
inline constexpr int kSlopeBinCount = 63;
// A run releases at most this many rocks; tallies count in 16 bits.
inline constexpr int kMaxRocks = 32767;
// Longest slope the tables are made for: the rocks-stopped table has one row per 10
// length units, so at most this many intervals (a slope of about 10,000,000 units).
inline constexpr int kMaxStoppedIntervals = 1'000'000;

// A per-rock rounded value: empty for a rock that never passed the point, which is
// not the same as a recorded 0. Read as a number, an empty entry is 0.
using RockEntry = std::optional<double>;
inline double entryValue(const RockEntry& e)
{
    return e.value_or(0.0);
}

// Samples of the rocks passing one analysis point.
struct AnalysisPointTally
{
    double groundY = 0;
    int count = 0; // -1 after the run for an absent point 2 or 3
    double sumVelocity = 0;
    double sumVelocitySquared = 0;
    double maxVelocity = 0;
    double minVelocity = 0; // the run starts it at 1000
    double sumBounce = 0;   // heights as measured, not clamped
    double maxBounce = 0;
    double sumLogBounce = 0; // log10 of the height raised to at least 0.001
    double sumLogBounceSquared = 0;
    double sumEnergy = 0;
    double sumEnergySquared = 0;
    double maxEnergy = 0;
    // Rock r at index r - 1; entries 0..N.
    std::vector<RockEntry> rockBounce;
    std::vector<RockEntry> rockVelocity;

    void reset() { *this = AnalysisPointTally{}; }
};

// Samples of the rocks flying past the end of one cell.
struct CellEndTally
{
    std::int16_t count = 0;
    double sumVelocity = 0;
    double sumVelocitySquared = 0;
    double maxVelocity = 0;
    double sumBounce = 0; // heights above the cell's endY
    double maxBounce = 0;

    void reset() { *this = CellEndTally{}; }
};

// Derived from one analysis point's tally after the run.
struct AnalysisPointStatistics
{
    double averageVelocity = 0;
    double averageBounce = 0;
    double geometricMeanBounce = 0;
    double averageEnergy = 0;
    double sdVelocity = 0;
    double sdEnergy = 0;
    double geometricSdBounce = 0; // 10 ^ (sd of log10 height), a factor
    double velocityClassLow = 0;  // RoundWhole(minVelocity)
    double velocityClassHigh = 0; // RoundWhole(maxVelocity)
    double bounceClassHigh = 0;   // RoundWhole(maxBounce)

    void reset() { *this = AnalysisPointStatistics{}; }
};

// A cumulative probability and the multiple of the standard deviation that gives it.
struct PercentileFactor
{
    int probability; // percent
    double factor;
};
// These exact constants, not a normal table's values.
inline constexpr std::array<PercentileFactor, 5> kPercentileFactors{{
    {50, 0.0},
    {75, 0.6752},
    {90, 1.2825},
    {95, 1.6471},
    {98, 2.0563},
}};

// One point of a chart. A point the builder never set has an empty label, value 0
// and colour 0 (no colour).
struct ChartPoint
{
    std::string label;
    float value = 0;
    std::int16_t colour = 0;
};

// The content of one graph page.
struct ChartData
{
    std::string caption;
    std::string bottomTitle;
    std::string leftTitle;
    std::int16_t drawSetting = 0;   // 2 on every built chart
    std::int16_t setCount = 0;      // 1 on every built chart
    std::vector<ChartPoint> points; // point p (numbered from 1) at index p - 1

    void reset() { *this = ChartData{}; }
};

// counts[k] for k = 0..highClass + 1, indexed by the bounce class itself.
struct BounceDistribution
{
    int lowClass = 0;
    int highClass = 0;
    std::vector<int> counts;

    void reset() { *this = BounceDistribution{}; }
};

// counts[j] for j = 0..(high - low) + 1, indexed by the offset from lowClass. One
// array serves all points; `point` says which one it holds now (0: none).
struct VelocityDistribution
{
    int point = 0;
    int lowClass = 0;
    int highClass = 0;
    std::vector<int> counts;

    void reset() { *this = VelocityDistribution{}; }
};

// A grid of texts, row 0 the headings and column 0 the row heads.
struct TextGrid
{
    int rows = 0;
    int columns = 0;
    std::vector<std::string> cells; // row-major

    void resize(int r, int c)
    {
        rows = r;
        columns = c;
        cells.assign(static_cast<size_t>(r) * static_cast<size_t>(c), std::string{});
    }
    std::string& at(int r, int c) { return cells[static_cast<size_t>(r * columns + c)]; }
    const std::string& at(int r, int c) const
    {
        return cells[static_cast<size_t>(r * columns + c)];
    }
    void reset() { *this = TextGrid{}; }
};

// Below 14 rows a grid shrinks to show every row with no scroll bar; from 14 rows on
// it keeps its designed height and shows a vertical scroll bar. Sizes in twips.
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

// grdDataCollected: N + 1 rows, 6 columns.
struct CellEndTable
{
    std::string caption; // "Data Collected at End of Each Cell  -  " + path
    TextGrid grid;
    std::string velocityUnitsLabel; // "Velocity Units: " + velocity unit
    std::string bounceUnitsLabel;   // "Bounce Height Units: " + length unit
    CellEndGridSizing sizing;

    void reset() { *this = CellEndTable{}; }
};

// grdRocksStopped: a heading row and one row per X interval, 2 columns.
struct RocksStoppedTable
{
    std::string caption; // "Rocks Stopped  -  " + path
    TextGrid grid;
    RocksStoppedGridSizing sizing;

    void reset() { *this = RocksStoppedTable{}; }
};

// Arrays indexed by analysis point number use 1..3; index 0 is unused.
struct RunResults
{
    // What the run was made of, for captions, pages and files.
    UnitSystem units = UnitSystem::US;
    std::string filePath; // currentPath when the run started
    std::string remarks;
    int numberOfRocks = 0;
    int numberOfCells = 0;
    std::array<double, kAnalysisPointCount + 1> analysisPointX{};     // 0 for an absent point
    std::array<bool, kAnalysisPointCount + 1> analysisPointDefined{}; // point 1 always
    int shapeCode = 0;
    double displayMass = 0;      // a whole number: kg, or lb in U.S. units
    std::string rockDescription; // "Spherical Rock:  1-ft dia., 86-lb" and the like
    double lastEndX = 0;         // endX of the last cell
    float slopeMaxX = 0;         // largest X of any cell point, and 0
    int stoppedIntervalCount = 0;
    double slopeBinScale = 0; // 60 / lastEndX

    // Collected while the rocks move.
    std::array<AnalysisPointTally, kAnalysisPointCount + 1> tally{};
    std::vector<CellEndTally> cellEnd; // cells 0..n, cell c at index c
    std::vector<int> stoppedCount;     // 0..stoppedIntervalCount + 1
    std::array<double, kSlopeBinCount> slopeMaxBounce{};
    std::array<double, kSlopeBinCount> slopeMaxVelocity{};

    // Derived after the last rock.
    std::array<AnalysisPointStatistics, kAnalysisPointCount + 1> statistics{};
    std::array<BounceDistribution, kAnalysisPointCount + 1> bounceDistribution{};
    std::array<ChartData, kAnalysisPointCount + 1> bounceChart{}; // frmAPBounce, 2, 3
    VelocityDistribution velocityDistribution;
    std::array<ChartData, kAnalysisPointCount + 1> velocityChart{}; // frmAPVelocity, 2, 3
    ChartData bounceHeightGraph;                                    // frmBounceHeight
    ChartData velocityGraph;                                        // frmVelocityGraph
    CellEndTable cellEndTable;
    RocksStoppedTable rocksStoppedTable;

    // Every number 0, every text empty, every table without rows.
    void reset() { *this = RunResults{}; }

    // The point exists and rocks passed it: it has statistics and distributions.
    bool hasData(int point) const { return tally[static_cast<size_t>(point)].count > 0; }
};

} // namespace vexa
