// What is derived from the collected data after the last rock: statistics,
// distributions, charts and the two tables, as texts ready for pages, files and reports.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexa {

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
    double velocityClassLow = 0;  // roundWhole(minVelocity)
    double velocityClassHigh = 0; // roundWhole(maxVelocity)
    double bounceClassHigh = 0;   // roundWhole(maxBounce)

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

// The table of the cells' ends: N + 1 rows, 6 columns.
struct CellEndTable
{
    std::string caption; // the cell-end caption of analysis/page_captions.h
    TextGrid grid;
    std::string velocityUnitsLabel; // "Velocity Units: " + velocity unit
    std::string bounceUnitsLabel;   // "Bounce Height Units: " + length unit
    // Read back from a results file rather than built by a run; the page shows such
    // a table a little shorter.
    bool readFromResultsFile = false;

    void reset() { *this = CellEndTable{}; }
};

// The rocks-stopped table: a heading row and one row per X interval, 2 columns.
struct RocksStoppedTable
{
    std::string caption; // the rocks-stopped caption of analysis/page_captions.h
    TextGrid grid;

    void reset() { *this = RocksStoppedTable{}; }
};

} // namespace vexa
