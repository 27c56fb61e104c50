// Whole runs of the example slopes, from the input file to complete results.
#include "io/open_dispatch.h"
#include "model/number_rules.h"
#include "model/unit_system.h"
#include "sim/project_cells.h"
#include "sim/run_simulation.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace vexa::sim {
namespace {

// Runs the example input files through the whole chain and checks that the results agree with one
// another rather than with stored figures. A file is opened into a SlopeProject, its texts become
// cells, and 300 rocks then run under settings built from that project. The cells must exist
// before the settings are made, since the ending cell is the project's cell count.
struct Example
{
    const char* file;
    int cells;
};

class ExampleRun : public ::testing::TestWithParam<Example>
{
};

RunSettings defaultsFor(const SlopeProject& p, int rocks)
{
    const UnitSystem units = unitSystemFromCode(unitCode(p.specifications.units));
    RunSettings s;
    s.numberOfRocks = rocks;
    s.startXVelocity = defaultStartXVelocity(units);
    s.startYVelocity = defaultStartYVelocity(units);
    s.rockDensity = defaultRockDensity(units);
    s.shape = "Spherical";
    s.diameter = units == UnitSystem::Metric ? 0.3 : 1;
    s.startingCellNumber = 1;
    // Reads the cell count, so a project whose cells are not yet made would give the wrong ending
    // cell.
    s.endingCellNumber = p.cellCount();
    return s;
}

TEST_P(ExampleRun, LeavesCompleteResults)
{
    SlopeProject p;
    const std::string path = std::string(VEXA_EXAMPLES_DIR) + "/" + GetParam().file;
    const OpenResult opened = openChosenFile(path, p);
    // Stops here on failure, as every later step needs the project that this call fills.
    ASSERT_TRUE(opened.outcome.ok()) << path;
    makeCellsFromTexts(p);
    ASSERT_EQ(p.cellCount(), GetParam().cells);
    const int rocks = 300;
    RunObserver none;
    Lcg24Random random;
    RunResults r;
    const RunSummary sum = runSimulation(p, defaultsFor(p, rocks), none, random, r);
    ASSERT_EQ(sum.outcome, RunOutcome::Completed) << sum.failureDetail;
    EXPECT_EQ(r.filePath, path);
    EXPECT_EQ(r.numberOfRocks, rocks);

    // Every rock either stopped in an interval or left over the last cell's end.
    const int stopped = std::accumulate(r.stoppedCount.begin(), r.stoppedCount.end(), 0);
    // The last cell's end is at index cellCount(), because cells count from 1. With 11 cells and
    // 290 rocks stopped, cellEnd[11] must count 10.
    EXPECT_EQ(stopped + r.cellEnd[static_cast<size_t>(p.cellCount())].count, rocks);
    EXPECT_EQ(r.cellEndTable.grid.rows, p.cellCount() + 1);
    EXPECT_EQ(r.bounceHeightGraph.points.size(), 63u);
    EXPECT_GT(r.rocksStoppedTable.grid.rows, 1);
    for (int k = 1; k <= 3; ++k) {
        if (!r.analysisPointDefined[k]) {
            // A count of -1 marks an undefined point, distinct from 0 at a defined point that no
            // rock reached.
            EXPECT_EQ(r.tally[k].count, -1);
            continue;
        }
        const AnalysisPointTally& t = r.tally[k];
        const int entries =
            static_cast<int>(std::count_if(t.rockVelocity.begin(), t.rockVelocity.end(),
                                           [](const RockEntry& e) { return e.has_value(); }));
        // Entries are optional, one without a value standing for no recorded velocity, so only
        // those with a value must add up to the count.
        EXPECT_EQ(entries, t.count) << k;
        if (k == 1 && t.count > 0) {
            const int charted = std::accumulate(r.velocityDistribution.counts.begin(),
                                                r.velocityDistribution.counts.end(), 0);
            EXPECT_EQ(charted, t.count);
            EXPECT_FALSE(r.bounceChart[1].points.empty());
        }
    }
    // The envelope saw the rocks.
    EXPECT_GT(*std::max_element(r.slopeMaxVelocity.begin(), r.slopeMaxVelocity.end()), 0);
}

// A new example needs its file in VEXA_EXAMPLES_DIR and the number of cells it yields.
INSTANTIATE_TEST_SUITE_P(Examples, ExampleRun,
                         ::testing::Values(Example{"road_cut_catch_ditch.dat", 11},
                                           Example{"quarry_face_bench.dat", 9},
                                           Example{"mountain_slope_long.dat", 24},
                                           Example{"legacy_talus_slope.dat", 6}));

} // namespace
} // namespace vexa::sim
