// Everything a run leaves behind: the data collected while the rocks move and the
// statistics, charts and tables derived from it, read by pages, files and reports.
#pragma once

#include "model/barrier.h"
#include "model/derived_results.h"
#include "model/class_samples.h"
#include "model/rock_samples.h"
#include "model/variability.h"
#include "model/rock_shape.h"
#include "model/run_tallies.h"
#include "model/unit_system.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexa {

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
    RockShape rockShape = RockShape::None;
    double displayMass = 0;      // a whole number: kg, or lb in U.S. units
    double rockMass = 0;         // as the motion uses it: slugs (U.S.) or kg
    std::string rockDescription; // "Spherical Rock:  1-ft dia., 86-lb" and the like
    double lastEndX = 0;         // endX of the last cell
    float slopeMaxX = 0;         // largest X of any cell point, and 0
    int stoppedIntervalCount = 0;
    double slopeBinScale = 0;           // 60 / lastEndX
    double stopSpeed = 0;               // the run's stop speed, in the velocity unit
    std::uint32_t randomStartState = 0; // the program's generator when the run began

    // Collected while the rocks move.
    std::array<AnalysisPointTally, kAnalysisPointCount + 1> tally{};
    std::vector<CellEndTally> cellEnd; // cells 0..n, cell c at index c
    std::vector<int> stoppedCount;     // 0..stoppedIntervalCount + 1
    std::array<double, kSlopeBinCount> slopeMaxBounce{};
    std::array<double, kSlopeBinCount> slopeMaxVelocity{};
    // The rocks' own values; empty for results read from a results file.
    RockSamples samples;
    // What a design drew (empty for a run that draws nothing), and each of its rock
    // classes' own values (none without classes).
    Variability variability;
    std::vector<ClassSamples> classSamples;

    // Derived after the last rock.
    std::array<AnalysisPointStatistics, kAnalysisPointCount + 1> statistics{};
    std::array<BounceDistribution, kAnalysisPointCount + 1> bounceDistribution{};
    std::array<ChartData, kAnalysisPointCount + 1> bounceChart{}; // bounce heights at each point
    VelocityDistribution velocityDistribution;
    std::array<ChartData, kAnalysisPointCount + 1> velocityChart{}; // velocities at each point
    ChartData bounceHeightGraph; // the largest bounce height along the slope
    ChartData velocityGraph;     // the largest velocity along the slope
    CellEndTable cellEndTable;
    RocksStoppedTable rocksStoppedTable;

    // The run's barriers and what each saw (none without a design file).
    std::vector<Barrier> barriers;
    std::vector<BarrierTally> barrierTally;

    // Every number 0, every text empty, every table without rows.
    void reset() { *this = RunResults{}; }

    // The point exists and rocks passed it: it has statistics and distributions.
    bool hasData(int point) const { return tally[static_cast<size_t>(point)].count > 0; }
};

} // namespace vexa
