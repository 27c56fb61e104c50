// The example slopes open with the reader their layout calls for and are valid slopes
// by every rule the preview enforces.
#include "io/open_dispatch.h"
#include "model/number_rules.h"
#include "model/slope_rules.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexa;

namespace {

struct Example
{
    const char* file;
    OpenTarget reader;
    const char* units;
    int minCells, maxCells;
    int analysisPoints;
};

int givenPoints(const InputSpecifications& spec)
{
    return 1 + !isAbsentAnalysisPoint(spec.analysisPointX[1]) +
           !isAbsentAnalysisPoint(spec.analysisPointX[2]);
}

// The numeric table as preview part B fills it from the cell texts.
void makeCellsFromTexts(SlopeProject& project, int n)
{
    project.makeCells(n);
    for (int k = 1; k <= n; ++k) {
        const CellTexts& t = project.cellTexts[static_cast<size_t>(k) - 1];
        SlopeCell& c = project.cells[static_cast<size_t>(k)];
        for (const std::string& text : t)
            EXPECT_TRUE(isAcceptableEntry(text)) << "cell " << k << ": " << text;
        c = {numericValue(t[ColRoughness]),
             numericValue(t[ColTangential]),
             numericValue(t[ColNormal]),
             numericValue(t[ColBeginX]),
             static_cast<float>(numericValue(t[ColBeginY])),
             numericValue(t[ColEndX]),
             numericValue(t[ColEndY])};
    }
}

} // namespace

TEST(Examples, OpenAndObeyEveryRule)
{
    const Example examples[] = {
        {"road_cut_catch_ditch.dat", OpenTarget::CurrentInput, "U.S.", 8, 12, 1},
        {"quarry_face_bench.dat", OpenTarget::CurrentInput, "Metric", 5, 20, 2},
        {"mountain_slope_long.dat", OpenTarget::CurrentInput, "U.S.", 20, 30, 3},
        {"legacy_talus_slope.dat", OpenTarget::LegacyInput, "U.S.", 3, 20, 1},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(example.file);
        SlopeProject project;
        const OpenResult result =
            openChosenFile(std::string(VEXA_EXAMPLES_DIR "/") + example.file, project);
        ASSERT_TRUE(result.outcome.ok());
        EXPECT_EQ(result.target, example.reader);
        const InputSpecifications& spec = project.specifications;
        EXPECT_EQ(spec.units, example.units);
        EXPECT_FALSE(spec.remarks.empty());
        ASSERT_TRUE(isValidNumberOfCells(spec.numberOfCells));
        const int n = static_cast<int>(numericValue(spec.numberOfCells));
        EXPECT_GE(n, example.minCells);
        EXPECT_LE(n, example.maxCells);
        EXPECT_EQ(givenPoints(spec), example.analysisPoints);

        for (const std::string* text :
             {&spec.analysisPointX[0], &spec.initialYBase, &spec.initialYTop})
            EXPECT_TRUE(isAcceptableEntry(*text)) << *text;
        EXPECT_TRUE(isPoint2AfterPoint1(spec));
        EXPECT_TRUE(isPoint3WithPoint2(spec));
        EXPECT_TRUE(isPoint3AfterPoint2(spec));
        EXPECT_TRUE(isStartingZoneOrdered(spec));

        makeCellsFromTexts(project, n);
        EXPECT_EQ(project.cellTexts[static_cast<size_t>(n)], CellTexts{}) << "no surplus line";
        for (int k = 1; k <= n; ++k) {
            const SlopeCell& c = project.cells[static_cast<size_t>(k)];
            EXPECT_TRUE(isCoefficientInRange(c.tangentialCoefficient)) << k;
            EXPECT_TRUE(isCoefficientInRange(c.normalCoefficient)) << k;
            EXPECT_TRUE(doesCellBeginWherePreviousEnds(project.cells, k)) << k;
            // Strictly: the run divides by the width of every cell.
            EXPECT_GT(c.endX, c.beginX) << k;
        }
        EXPECT_TRUE(areAnalysisPointsOnSlope(spec, slopeXRange(project.cells, n)));
        EXPECT_TRUE(isStartingZoneAboveLastCell(spec, project.cells[static_cast<size_t>(n)]));
    }
}

TEST(Examples, QuarryBenchStepsUp)
{
    SlopeProject project;
    ASSERT_TRUE(openChosenFile(VEXA_EXAMPLES_DIR "/quarry_face_bench.dat", project).outcome.ok());
    bool stepUp = false;
    for (size_t row = 1; row < project.cellTexts.size() && !project.cellTexts[row][0].empty();
         ++row)
        stepUp = stepUp || numericValue(project.cellTexts[row][ColBeginY]) >
                               numericValue(project.cellTexts[row - 1][ColEndY]);
    EXPECT_TRUE(stepUp) << "a cell begins higher than the one before it ends";
}
