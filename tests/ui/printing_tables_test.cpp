// Page breaks of the printed tables and of the input file, read back from a recording
// surface: breaks at line counts 53 and 100 with the heading again, no cell lost or
// printed twice.
#include "printing_recording_surface.h"

#include "io/report_texts.h"
#include "ui/pages/input_page_texts.h"
#include "ui/printing/page_bodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

using namespace vexa;
using namespace vexa::test;

// Positions are kept by the paint engine to a 64th of a device pixel.
#define EXPECT_NEAR_X(a, b) EXPECT_NEAR(a, b, 0.1)

namespace {

constexpr double kMarginLeft = kLetterWidthTwips / 17;
constexpr double kMarginTop = kLetterHeightTwips / 11;

const QString kCellEndHeading =
    "Cell No.     Max. Velocity     Avg. Velocity     Std. Dev. Velocity     Max. Bounce Ht."
    "     Avg. Bounce Ht.";
const QString kInputHeading = "Cell No.     Surface R.     Tangent C.     Normal C.     Begin X"
                              "         Begin Y          End X            End Y";

CellEndTableTexts cellEndTable(int cells)
{
    CellEndTableTexts t;
    t.filePath = "/slopes/long.dat";
    t.velocityUnits = "(ft/sec)";
    t.bounceUnits = "(ft)";
    for (int c = 1; c <= cells; ++c) {
        // Texts no other column can show: the cell number and the cell in each.
        QStringList row{QString::number(c)};
        for (int col = 1; col < 6; ++col)
            row << QString("%1.%2").arg(c).arg(col);
        t.rows.push_back({row, 240});
    }
    return t;
}

int pageOf(const std::vector<PrintedText>& texts, const QString& text)
{
    for (const PrintedText& t : texts)
        if (t.text == text)
            return t.page;
    return 0;
}

std::vector<PrintedText> onPage(const std::vector<PrintedText>& texts, int page)
{
    std::vector<PrintedText> out;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(out),
                 [page](const PrintedText& t) { return t.page == page; });
    return out;
}

} // namespace

TEST(PrintedCellEndTable, HundredCellsBreakAtLineCounts53And100Only)
{
    RecordingSurface surface;
    printCellEndTable(surface, cellEndTable(100));
    const auto& texts = surface.texts();
    // Line count 11 after the heading: row 42 is line 53; after the break (+2) row 87 is
    // line 100. Nothing breaks afterwards.
    EXPECT_EQ(surface.pageCount(), 3);
    EXPECT_EQ(pageOf(texts, "41"), 1);
    EXPECT_EQ(pageOf(texts, "42"), 2);
    EXPECT_EQ(pageOf(texts, "86"), 2);
    EXPECT_EQ(pageOf(texts, "87"), 3);
    EXPECT_EQ(pageOf(texts, "100"), 3);
    for (int page = 1; page <= 3; ++page) {
        const auto texts = onPage(surface.texts(), page);
        const auto heading = std::find_if(texts.begin(), texts.end(), [](const PrintedText& t) {
            return t.text == kCellEndHeading;
        });
        ASSERT_NE(heading, texts.end()) << page;
        EXPECT_TRUE(heading->underline);
        EXPECT_NEAR_X(heading->x, kMarginLeft);
    }
    // The row after a break: below the heading and one empty line, at the columns.
    const auto page2 = onPage(texts, 2);
    ASSERT_GE(page2.size(), 7u);
    EXPECT_EQ(page2[0].text, kCellEndHeading);
    EXPECT_EQ(page2[1].text, "42");
    EXPECT_NEAR(page2[1].baseline - page2[0].baseline, 2 * twipsLineHeight(), 1.0);
    const double columns[6] = {350, 1500, 3025, 4600, 6700, 8500};
    for (int c = 0; c < 6; ++c) {
        EXPECT_NEAR_X(page2[1 + c].x, kMarginLeft + columns[c]) << c;
        EXPECT_DOUBLE_EQ(page2[1 + c].baseline, page2[1].baseline) << c;
    }
    // Each cell once.
    for (int c = 1; c <= 100; ++c)
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [&](const PrintedText& t) { return t.text == QString::number(c); }),
                  1)
            << c;
}

TEST(PrintedCellEndTable, UnitsLineAndRowsSpacedAsOnScreen)
{
    CellEndTableTexts t = cellEndTable(3);
    t.rows[0].heightTwips = 300;
    RecordingSurface surface;
    printCellEndTable(surface, t);
    const auto& texts = surface.texts();
    const double zone = twipsZone();
    const PrintedText& units = *std::find_if(
        texts.begin(), texts.end(), [](const PrintedText& x) { return x.text == "(ft/sec)"; });
    EXPECT_NEAR(units.x, kMarginLeft + 3 * zone, 1.0);
    EXPECT_EQ(units.points, 12);
    const double p = 1440.0 / kRecordingDpi;
    auto baselineOf = [&](const QString& s) {
        return std::find_if(texts.begin(), texts.end(),
                            [&](const PrintedText& x) { return x.text == s; })
            ->baseline;
    };
    // Rows are the screen's row height plus one printer pixel apart.
    EXPECT_NEAR(baselineOf("2") - baselineOf("1"), 300 + p, 0.01);
    EXPECT_NEAR(baselineOf("3") - baselineOf("2"), 240 + p, 0.01);
}

TEST(PrintedRocksStoppedTable, HeadingAt3000ColumnsAndBreaks)
{
    RocksStoppedTableTexts t;
    t.filePath = "/slopes/long.dat";
    for (int i = 0; i < 60; ++i)
        t.rows.push_back(
            {{QString("%1 - %2").arg(i * 10).arg(i * 10 + 10), QString(" %1").arg(i)}, 240});
    RecordingSurface surface;
    printRocksStoppedTable(surface, t);
    const auto& texts = surface.texts();
    const QString heading = "  X Interval" + QString(19, ' ') + "Rocks Stopped  ";
    // Line count 8 after the heading: interval 45 (row 45) is line 53.
    EXPECT_EQ(pageOf(texts, "430 - 440"), 1);
    EXPECT_EQ(pageOf(texts, "440 - 450"), 2);
    EXPECT_EQ(surface.pageCount(), 2);
    int headings = 0;
    for (const PrintedText& x : texts)
        if (x.text == heading) {
            ++headings;
            EXPECT_NEAR(x.x, kMarginLeft + 3000, 0.1);
            EXPECT_TRUE(x.underline);
        }
    EXPECT_EQ(headings, 2);
    const auto page2 = onPage(texts, 2);
    ASSERT_GE(page2.size(), 3u);
    EXPECT_EQ(page2[1].text, "440 - 450");
    EXPECT_NEAR(page2[1].x, kMarginLeft + 3025, 0.1);
    EXPECT_NEAR(page2[2].x, kMarginLeft + 5700, 0.1);
}

TEST(PrintedTables, PastTheLastBreakRowsContinueOnNewPages)
{
    RecordingSurface surface;
    printCellEndTable(surface, cellEndTable(200));
    const auto& texts = surface.texts();
    EXPECT_GT(surface.pageCount(), 3);
    const double printableBottom = kLetterHeightTwips - kMarginTop;
    for (const PrintedText& t : texts) {
        if (t.page >= 3) {
            EXPECT_LT(t.baseline, printableBottom) << t.text.toStdString();
        }
    }
    for (int page = 4; page <= surface.pageCount(); ++page)
        EXPECT_EQ(onPage(texts, page).front().text, kCellEndHeading) << page;
    EXPECT_EQ(pageOf(texts, "200"), surface.pageCount());
}

namespace {

InputFileTexts inputFile(int cells, std::vector<int>* reads)
{
    InputFileTexts t;
    t.filePath = "/slopes/sixty.dat";
    InputSpecifications specs;
    specs.units = "Metric";
    specs.numberOfCells = std::to_string(cells);
    specs.analysisPointX[0] = "120";
    specs.initialYTop = "95";
    specs.initialYBase = "80";
    for (const std::string& line : inputSpecificationLines(specs, PointLabelStyle::PrintedPage))
        t.specificationLines << QString::fromStdString(line);
    t.remarks = "";
    t.cellCount = cells;
    t.cellRow = [reads](int c) {
        reads->push_back(c);
        return QStringList{QString("sr%1").arg(c),  ".8", ".9", QString::number(10 * c - 10), "50",
                           QString::number(10 * c), "45"};
    };
    return t;
}

} // namespace

// Each cell's number line once, and the page it is on.
std::map<int, int> cellPages(const std::vector<PrintedText>& texts)
{
    std::map<int, int> page;
    for (const PrintedText& t : texts)
        if (t.text.startsWith("    ") && t.text.trimmed().toInt() > 0) {
            const int cell = t.text.trimmed().toInt();
            EXPECT_EQ(t.text, "     " + QString::number(cell)); // four blanks + padded number
            EXPECT_EQ(page.count(cell), 0u) << "cell printed twice: " << cell;
            page[cell] = t.page;
        }
    return page;
}

TEST(PrintedInputFile, SixtyCellsContinueAfterTheBreakWithNoCellTwice)
{
    // A legal page holds the 53 counted lines of the first page.
    std::vector<int> reads;
    RecordingSurface surface(8.5, 14);
    printInputFile(surface, inputFile(60, &reads));
    const auto& texts = surface.texts();

    std::vector<int> expected(60);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(reads, expected);

    auto page = cellPages(texts);
    ASSERT_EQ(page.size(), 60u);
    // Line count 19 before the cells (13, remarks on one line, 2 + 2 + 2): cell 34 is line 53.
    EXPECT_EQ(page[33], 1);
    EXPECT_EQ(page[34], 2);
    EXPECT_EQ(page[60], 2);
    EXPECT_EQ(surface.pageCount(), 2);
    const auto page2 = onPage(texts, 2);
    ASSERT_GE(page2.size(), 9u);
    EXPECT_EQ(page2[0].text, kInputHeading);
    EXPECT_TRUE(page2[0].underline);
    EXPECT_EQ(page2[1].text, "     34");
    EXPECT_EQ(page2[2].text, "sr34");
    // The seven texts each after one tab.
    const double zone = twipsZone();
    const double afterNumber = std::floor(twipsWidth("     34") / zone) + 1;
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(page2[2 + i].x, kMarginLeft + (afterNumber + i) * zone, 1.0) << i;
}

TEST(PrintedInputFile, OnLetterTheFirstPageBreaksWhenFullAndTheCountGoesOn)
{
    // The 14 point title and the uncounted opening lines leave a letter page short of
    // 53 lines: the break comes where the paper is full, and the next one 45 lines later.
    std::vector<int> reads;
    RecordingSurface surface;
    printInputFile(surface, inputFile(100, &reads));
    auto page = cellPages(surface.texts());
    ASSERT_EQ(page.size(), 100u);
    int firstOnPage2 = 0;
    while (page[firstOnPage2 + 1] == 1)
        ++firstOnPage2;
    ++firstOnPage2;
    EXPECT_LT(firstOnPage2, 34);
    EXPECT_GT(firstOnPage2, 25);
    EXPECT_EQ(page[firstOnPage2 + 44], 2);
    EXPECT_EQ(page[firstOnPage2 + 45], 3);
    EXPECT_EQ(page[100], 3);
    EXPECT_EQ(surface.pageCount(), 3);
    const double safeBottom = kLetterHeightTwips * 21 / 22;
    for (const PrintedText& t : surface.texts())
        EXPECT_LT(t.baseline, safeBottom) << t.text.toStdString();
    for (int p = 2; p <= 3; ++p)
        EXPECT_EQ(onPage(surface.texts(), p).front().text, kInputHeading);
}

TEST(PrintedInputFile, SpecificationsAndEmptyRemarks)
{
    std::vector<int> reads;
    RecordingSurface surface;
    printInputFile(surface, inputFile(2, &reads));
    const auto& texts = surface.texts();
    QStringList printed;
    for (const PrintedText& t : texts)
        printed << t.text;
    const QStringList expected{"VEXA Input File - /slopes/sixty.dat",
                               "Input File Specifications",
                               "Units of Measure:  Metric",
                               "Total Number of Cells:  2",
                               "Analysis Point X-Coordinate 1:  120",
                               "Analysis Point X-Coordinate 2:  ",
                               "Analysis Point X-Coordinate 3:  ",
                               "Initial Y-Top Starting Zone Coordinate:  95",
                               "Initial Y-Base Starting Zone Coordinate:  80",
                               "Remarks:  ",
                               "Cell Data",
                               kInputHeading};
    ASSERT_GE(printed.size(), expected.size());
    EXPECT_EQ(printed.mid(0, expected.size()), expected);
    EXPECT_TRUE(texts[1].underline);
    EXPECT_FALSE(texts[2].underline);
    EXPECT_TRUE(texts[10].underline);
    EXPECT_TRUE(texts[11].underline);
    // Two empty lines between the remarks and "Cell Data".
    EXPECT_NEAR(texts[10].baseline - texts[9].baseline, 3 * twipsLineHeight(), 0.5);
}

TEST(PrintedSimulationSpecifications, LinesWithTheShapesDimension)
{
    struct Case
    {
        QString shape;
        QString lastLine;
    } cases[] = {{"Spherical", "Diameter:  2 ft"},
                 {"Cylindrical", "Length:  4 ft"},
                 {"Discoidal", "Thickness:  .5 ft"}};
    for (const Case& c : cases) {
        ReportTexts report;
        report.currentPath = "/slopes/a.dat";
        report.settings = {"100", "1", "-1", "165", "1", c.shape.toStdString(), "2", "4", ".5",
                           "12"};
        report.velocityUnitLabel = "ft/sec";
        report.densityUnitLabel = "lb/ft^3";
        report.lengthUnitLabel = "ft";
        // The run's shape does not decide the printed page: the shape box does.
        report.runShape = "Spherical";
        RecordingSurface surface;
        printSimulationSpecifications(surface, simulationSpecificationsTexts(report));
        QStringList printed;
        for (const PrintedText& x : surface.texts())
            printed << x.text;
        QStringList expected{"VEXA Simulation Specifications:  Used with /slopes/a.dat",
                             "Total Number of Rocks Simulated:  100",
                             "Starting Velocity in X-Direction:  1 ft/sec",
                             "Starting Velocity in Y-Direction:  -1 ft/sec",
                             "Starting Cell Number:  1",
                             "Ending Cell Number:  12",
                             "Rock Density:  165 lb/ft^3",
                             "Rock Shape:  " + c.shape,
                             "Diameter:  2 ft"};
        if (c.shape != "Spherical")
            expected << c.lastLine;
        EXPECT_EQ(printed, expected) << c.shape.toStdString();
        const auto& texts = surface.texts();
        for (size_t i = 2; i < texts.size(); ++i)
            EXPECT_NEAR(texts[i].baseline - texts[i - 1].baseline, 2 * twipsLineHeight(), 0.5);
        EXPECT_EQ(texts[1].points, 12);
        EXPECT_NEAR(texts[1].x, kMarginLeft, 0.1);
    }
}
