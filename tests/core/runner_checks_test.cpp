// The check sequences shared by the screens and vexa-run: order, message, topic, resets.
#include "io/run_checks.h"

#include <gtest/gtest.h>

#include <limits>

namespace vexa {
namespace {

InputSpecifications goodSpecs()
{
    InputSpecifications s;
    s.units = "U.S.";
    s.numberOfCells = "3";
    s.analysisPointX[0] = "50";
    s.initialYTop = "120";
    s.initialYBase = "100";
    return s;
}

TEST(RunnerChecksTest, PreviewSpecificationsReportTheFirstFailure)
{
    const struct
    {
        void (*edit)(InputSpecifications&);
        int topic;
        CheckField reset;
        const char* resetText;
        CheckField focus;
    } cases[] = {
        {[](InputSpecifications& s) { s.initialYTop.clear(); }, 100, CheckField::None, nullptr,
         CheckField::None},
        {[](InputSpecifications& s) { s.units = "US"; }, 105, CheckField::None, nullptr,
         CheckField::Units},
        {[](InputSpecifications& s) { s.numberOfCells = "2.5"; }, 110, CheckField::NumberOfCells,
         "", CheckField::NumberOfCells},
        {[](InputSpecifications& s) { s.analysisPointX[0] = "0.0"; }, 115,
         CheckField::AnalysisPointX1, "", CheckField::AnalysisPointX1},
        {[](InputSpecifications& s) { s.analysisPointX[1] = "-1"; }, 115,
         CheckField::AnalysisPointX2, "", CheckField::AnalysisPointX2},
        {[](InputSpecifications& s) { s.analysisPointX[2] = " 0"; }, 115,
         CheckField::AnalysisPointX3, "", CheckField::AnalysisPointX3},
        {[](InputSpecifications& s) { s.initialYTop = "00"; }, 205, CheckField::InitialYTop, "",
         CheckField::InitialYTop},
        {[](InputSpecifications& s) { s.initialYBase = "abc"; }, 205, CheckField::InitialYBase, "",
         CheckField::InitialYBase},
        {[](InputSpecifications& s) { s.initialYBase = "130"; }, 175, CheckField::None, nullptr,
         CheckField::InitialYTop},
        {[](InputSpecifications& s) { s.numberOfCells = "2"; }, 150, CheckField::NumberOfCells, "3",
         CheckField::None},
        {[](InputSpecifications& s) { s.analysisPointX[1] = "50"; }, 160, CheckField::None, nullptr,
         CheckField::None},
        {[](InputSpecifications& s) { s.analysisPointX[2] = "60"; }, 165, CheckField::None, nullptr,
         CheckField::None},
        {[](InputSpecifications& s) {
             s.analysisPointX[1] = "60";
             s.analysisPointX[2] = "55";
         },
         170, CheckField::None, nullptr, CheckField::None},
    };
    for (const auto& c : cases) {
        InputSpecifications s = goodSpecs();
        c.edit(s);
        const CheckOutcome f = checkPreviewSpecifications(s, 3);
        ASSERT_TRUE(f.has_value()) << c.topic;
        EXPECT_EQ(f->helpTopic, c.topic);
        EXPECT_EQ(f->title, "Error");
        EXPECT_EQ(f->resetField, c.reset) << c.topic;
        EXPECT_EQ(f->focus, c.focus) << c.topic;
        if (c.resetText) {
            EXPECT_EQ(f->resetText, c.resetText) << c.topic;
        } else {
            EXPECT_FALSE(f->resetText.has_value()) << c.topic;
        }
    }
    // 1e2 cells reads as 100, a "0" point 2 counts as absent, a point 3 beyond 2 passes.
    InputSpecifications s = goodSpecs();
    s.numberOfCells = "1e2";
    s.analysisPointX[1] = "0";
    EXPECT_FALSE(checkPreviewSpecifications(s, 3));
    s.analysisPointX[1] = "60";
    s.analysisPointX[2] = "70";
    EXPECT_FALSE(checkPreviewSpecifications(s, 3));
}

TEST(RunnerChecksTest, MessagesAreTheSystemsOwn)
{
    InputSpecifications s = goodSpecs();
    s.analysisPointX[1] = "abc";
    EXPECT_EQ(checkPreviewSpecifications(s, 3)->message,
              "Please enter a positive number for Analysis Point X-Coordinate 2.\nYou may instead "
              "leave it blank.");
    s = goodSpecs();
    s.numberOfCells = "2";
    EXPECT_EQ(checkPreviewSpecifications(s, 3)->message,
              "VEXA does not allow the number of cells to be decreased at this stage.  You must "
              "create a new input file.");
    // The wizard moves the focus where part A leaves it.
    s = goodSpecs();
    s.analysisPointX[1] = "40";
    EXPECT_EQ(checkWizardSpecifications(s)->focus, CheckField::AnalysisPointX1);
    EXPECT_EQ(checkPreviewSpecifications(s, 3)->focus, CheckField::None);
    s.analysisPointX[1] = "";
    s.analysisPointX[2] = "70";
    EXPECT_EQ(checkWizardSpecifications(s)->helpTopic, 165);
    EXPECT_EQ(checkWizardSpecifications(s)->focus, CheckField::AnalysisPointX2);
    s.analysisPointX[1] = "80";
    EXPECT_EQ(checkWizardSpecifications(s)->helpTopic, 170);
    EXPECT_EQ(checkWizardSpecifications(s)->focus, CheckField::AnalysisPointX2);
    // The wizard has no opening number: fewer cells are its own business.
    s = goodSpecs();
    s.numberOfCells = "1";
    EXPECT_FALSE(checkWizardSpecifications(s));
}

struct Slope
{
    std::vector<GridRowTexts> grid;
    std::vector<SlopeCell> cells;
};

// Three cells from X 10 to 100, falling from 100 to 0.
Slope goodSlope()
{
    Slope s;
    s.grid = {{"1", "1", ".8", ".3", "10", "100", "40", "60"},
              {"2", "1", ".8", ".3", "40", "60", "70", "30"},
              {"3", "1", ".8", ".3", "70", "30", "100", "0"}};
    s.cells.assign(5, SlopeCell{});
    const double xs[] = {10, 40, 70, 100};
    const double ys[] = {100, 60, 30, 0};
    for (int i = 1; i <= 3; ++i) {
        s.cells[i] = {1, .8, .3, xs[i - 1], static_cast<float>(ys[i - 1]), xs[i], ys[i]};
    }
    return s;
}

TEST(RunnerChecksTest, PreviewCellsStopOnTheOffendingCell)
{
    const struct
    {
        int row, column;
        const char* text;
        int topic;
    } cases[] = {
        {1, 0, "x", 185},   {2, 1, "", 225},   {0, 5, "-3", 225},
        {1, 2, "1.5", 120}, {1, 4, "41", 155}, {2, 6, "60", 180},
    };
    for (const auto& c : cases) {
        Slope s = goodSlope();
        s.grid[c.row][c.column] = c.text;
        const CheckOutcome f = checkPreviewCells(s.grid, s.cells, goodSpecs());
        ASSERT_TRUE(f.has_value()) << c.text;
        EXPECT_EQ(f->helpTopic, c.topic) << c.text;
        EXPECT_EQ(f->gridRow, c.row) << c.text;
        EXPECT_EQ(f->gridColumn, c.column) << c.text;
    }
    Slope s = goodSlope();
    EXPECT_FALSE(checkPreviewCells(s.grid, s.cells, goodSpecs()));
}

TEST(RunnerChecksTest, PreviewCellsCheckThePointsAndTheSourceZone)
{
    Slope s = goodSlope();
    InputSpecifications specs = goodSpecs();
    // A "0" point 2 is absent for the order but still outside a slope that starts at 10.
    specs.analysisPointX[1] = "0";
    CheckOutcome f = checkPreviewCells(s.grid, s.cells, specs);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->helpTopic, 130);
    EXPECT_EQ(f->message, "Analysis Point X-Coordinate 2 is not within the range of X values "
                          "given for the slope.\nPlease correct.");
    specs = goodSpecs();
    specs.analysisPointX[0] = "100"; // both ends are inside
    EXPECT_FALSE(checkPreviewCells(s.grid, s.cells, specs));
    specs.initialYBase = "29.9";
    f = checkPreviewCells(s.grid, s.cells, specs);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->helpTopic, 250);
    // Single precision of a base beyond its range: an infinity, above every cell.
    specs.initialYBase = "1e300";
    EXPECT_FALSE(checkPreviewCells(s.grid, s.cells, specs));
    // 29.9999999 is 30 in single precision, so the base stands on the last cell's begin.
    specs.initialYBase = "29.9999999";
    EXPECT_FALSE(checkPreviewCells(s.grid, s.cells, specs));
    s.cells[3].beginY = std::numeric_limits<float>::infinity();
    f = checkPreviewCells(s.grid, s.cells, specs);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->helpTopic, 250);
}

TEST(RunnerChecksTest, RockSpecificationsInTheirOrder)
{
    const struct
    {
        void (*edit)(RunSettingTexts&);
        int topic;
        CheckField reset;
        const char* resetText;
        CheckField focus = CheckField::None;
    } cases[] = {
        {[](RunSettingTexts& t) { t.startingCellNumber = "1.5"; }, 145,
         CheckField::StartingCellNumber, "1"},
        {[](RunSettingTexts& t) { t.startingCellNumber = ""; }, 145, CheckField::StartingCellNumber,
         "1"},
        {[](RunSettingTexts& t) { t.startingCellNumber = "4"; }, 145,
         CheckField::StartingCellNumber, "1"},
        {[](RunSettingTexts& t) { t.rockDensity = ""; }, 100, CheckField::None, nullptr},
        {[](RunSettingTexts& t) { t.shape = "spherical"; }, 135, CheckField::None, nullptr,
         CheckField::Shape},
        {[](RunSettingTexts& t) { t.numberOfRocks = "100.5"; }, 195, CheckField::NumberOfRocks,
         "100", CheckField::NumberOfRocks},
        {[](RunSettingTexts& t) { t.numberOfRocks = "40000"; }, 195, CheckField::NumberOfRocks,
         "100", CheckField::NumberOfRocks},
        {[](RunSettingTexts& t) { t.numberOfRocks = "0"; }, 195, CheckField::NumberOfRocks, "100",
         CheckField::NumberOfRocks},
        {[](RunSettingTexts& t) { t.startX = "-1"; }, 235, CheckField::StartX, "1",
         CheckField::StartX},
        {[](RunSettingTexts& t) { t.rockDensity = "0"; }, 215, CheckField::RockDensity, "2646",
         CheckField::RockDensity},
        {[](RunSettingTexts& t) { t.startY = "0.0"; }, 140, CheckField::None, nullptr,
         CheckField::StartX},
        {[](RunSettingTexts& t) { t.startY = "-0"; }, 140, CheckField::None, nullptr,
         CheckField::StartX},
        {[](RunSettingTexts& t) { t.startY = "abc"; }, 140, CheckField::None, nullptr,
         CheckField::StartX},
    };
    for (const auto& c : cases) {
        RunSettingTexts t = defaultRunSettingTexts(UnitSystem::Metric, 3);
        c.edit(t);
        const CheckOutcome f = checkRockSpecifications(t, 3, UnitSystem::Metric);
        ASSERT_TRUE(f.has_value()) << c.topic;
        EXPECT_EQ(f->helpTopic, c.topic);
        EXPECT_EQ(f->resetField, c.reset) << c.topic;
        EXPECT_EQ(f->focus, c.focus) << c.topic;
        if (c.resetText) {
            EXPECT_EQ(f->resetText, c.resetText) << c.topic;
        } else {
            EXPECT_FALSE(f->resetText.has_value()) << c.topic;
        }
    }
    RunSettingTexts t = defaultRunSettingTexts(UnitSystem::Metric, 3);
    EXPECT_EQ(t.startX, "0.3");
    EXPECT_EQ(t.startY, "-0.3");
    EXPECT_EQ(t.rockDensity, "2646");
    t.numberOfRocks = "1e2";
    t.startY = "0";
    t.startingCellNumber = "2.0";
    EXPECT_FALSE(checkRockSpecifications(t, 3, UnitSystem::Metric));
    EXPECT_EQ(wholePartText(t.startingCellNumber), "2");
}

TEST(RunnerChecksTest, DimensionsByShapeAndTheEndingCell)
{
    const struct
    {
        const char* shape;
        const char* diameter;
        const char* length;
        const char* thickness;
        const char* start;
        const char* end;
        int topic; // 0: accepted
    } cases[] = {
        {"Spherical", "", "", "", "1", "3", 200},    {"Spherical", "-2", "", "", "1", "3", 200},
        {"Discoidal", "2", "5", "", "1", "3", 220},  {"Cylindrical", "2", "", "5", "1", "3", 210},
        {"Spherical", "2", "", "", "2", "1", 145},   {"Spherical", "2", "", "", "1", "4", 145},
        {"Spherical", "2", "", "", "1", "2.5", 145}, {"Spherical", "2", "", "", "1", "", 145},
        {"Spherical", "2", "", "", "2", "2", 0},     {"Cylindrical", "2", "3", "", "1", "3.0", 0},
    };
    for (const auto& c : cases) {
        RunSettingTexts t = defaultRunSettingTexts(UnitSystem::US, 3);
        t.shape = c.shape;
        t.diameter = c.diameter;
        t.length = c.length;
        t.thickness = c.thickness;
        t.startingCellNumber = c.start;
        t.endingCellNumber = c.end;
        const CheckOutcome f = checkDimensions(t, 3);
        EXPECT_EQ(f ? f->helpTopic : 0, c.topic) << c.shape << " " << c.end;
        if (!f)
            continue;
        // Every refused dimension is emptied and gets the focus.
        const CheckField field = c.topic == 200   ? CheckField::Diameter
                                 : c.topic == 220 ? CheckField::Thickness
                                 : c.topic == 210 ? CheckField::Length
                                                  : CheckField::EndingCellNumber;
        EXPECT_EQ(f->resetField, field) << c.topic;
        EXPECT_EQ(f->focus, field) << c.topic;
        EXPECT_EQ(f->resetText, "") << c.topic;
    }
    RunSettingTexts t = defaultRunSettingTexts(UnitSystem::US, 3);
    t.diameter = "2";
    t.endingCellNumber = "9";
    EXPECT_EQ(checkDimensions(t, 3)->message,
              "Please make sure a positive integer is entered as the Ending Cell Number.\nThe "
              "value must be within the range of cell numbers and greater than or equal to the "
              "Starting Cell Number entered previously.");
}

} // namespace
} // namespace vexa
