// Page layout of the printed text pages, read back from a recording surface: titles
// and their centring, underlined heads, print zones, remarks wrapping and copies.
#include "printing_recording_surface.h"

#include "ui/printing/page_bodies.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vexa;
using namespace vexa::test;

// Positions are kept by the paint engine to a 64th of a device pixel.
#define EXPECT_NEAR_X(a, b) EXPECT_NEAR(a, b, 0.1)

namespace {

constexpr double kMarginLeft = kLetterWidthTwips / 17; // 720
constexpr double kScaleWidth = kLetterWidthTwips - 2 * kMarginLeft;

const PrintedText* findText(const std::vector<PrintedText>& texts, const QString& text,
                            int occurrence = 0)
{
    for (const PrintedText& t : texts)
        if (t.text == text && occurrence-- == 0)
            return &t;
    return nullptr;
}

const PrintedText& mustFind(const std::vector<PrintedText>& texts, const QString& text,
                            int occurrence = 0)
{
    const PrintedText* found = findText(texts, text, occurrence);
    if (!found) {
        ADD_FAILURE() << "not printed: \"" << text.toStdString() << "\"";
        static PrintedText none;
        return none;
    }
    return *found;
}

int countText(const std::vector<PrintedText>& texts, const QString& text)
{
    return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                          [&](const PrintedText& t) { return t.text == text; }));
}

AnalysisPointPageTexts dataPage(const QString& remarks = {})
{
    AnalysisPointPageTexts t;
    t.filePath = "/home/eng/slopes/ridge.dat";
    t.analysisPoint = "Analysis Point 1: X =  250, Y =  118";
    t.rockInfo = "Spherical Rock:  2-ft dia., 691-lb";
    t.rocksPast = "Total Rocks Passing Analysis Point:  87";
    t.velocityHead = "Velocity (ft/sec)";
    t.bounceHead = "Bounce Height (ft)";
    t.kineticHead = "Kinetic Energy (ft-lb)";
    t.maxVelocity = "Maximum:  41.27";
    t.avgVelocity = "Average:  30.15";
    t.minVelocity = "Minimum:  12.6";
    t.sdVelocity = "Std. Dev.:  6.02";
    t.maxBounce = "Maximum:  6.88";
    t.avgBounce = "Average:  1.93";
    t.gMeanBounce = "G. Mean:  1.21";
    t.sdBounce = "Std. Dev.:  1.44";
    t.maxKinetic = "Maximum:  18294";
    t.avgKinetic = "Average:  9921";
    t.sdKinetic = "Std. Dev.:  3710";
    t.remarks = remarks;
    return t;
}

// Words of 5 to 8 letters, separated by single blanks, to the given length.
QString wordsOfLength(int length)
{
    static const char* const words[] = {"basalt",  "talus", "rockfall", "ledge",
                                        "boulder", "gully", "benches",  "scarps"};
    QString text;
    for (int i = 0; text.size() < length; ++i) {
        if (!text.isEmpty())
            text += ' ';
        text += words[i % 8];
    }
    text.truncate(length);
    if (text.endsWith(' '))
        text[length - 1] = 's';
    return text;
}

// The remarks lines of a printed page: the texts that begin with "Remarks:" and all
// texts after them.
std::vector<PrintedText> remarksLines(const std::vector<PrintedText>& texts)
{
    auto first = std::find_if(texts.begin(), texts.end(),
                              [](const PrintedText& t) { return t.text.startsWith("Remarks:  "); });
    return {first, texts.end()};
}

} // namespace

TEST(PrintedTitles, PointPagesCentreOnThePageTablePagesUseTheMarginRule)
{
    RecordingSurface point;
    printAnalysisPointPage(point, dataPage());
    const QString pointTitle = "VEXA Analysis Point Data - /home/eng/slopes/ridge.dat";
    const PrintedText& a = mustFind(point.texts(), pointTitle);
    EXPECT_EQ(a.points, 14);
    EXPECT_FALSE(a.underline);
    EXPECT_NEAR(a.x, (kLetterWidthTwips - twipsWidth(pointTitle, 14)) / 2, 1.5);
    // Three empty lines of the starting 12 point size above the title.
    EXPECT_NEAR(a.baseline,
                3 * twipsLineHeight(12) +
                    QFontMetricsF(printFont(14)).ascent() * 1440.0 / kRecordingDpi,
                1.5);

    RecordingSurface table;
    CellEndTableTexts cells;
    cells.filePath = "C:\\SLOPES\\RIDGE.DAT";
    printCellEndTable(table, cells);
    const QString tableTitle = "VEXA Data Collected at End of Each Cell - C:\\SLOPES\\RIDGE.DAT";
    const PrintedText& b = mustFind(table.texts(), tableTitle);
    EXPECT_EQ(b.points, 14);
    // (scale width - text width + left) / 2 in the margin coordinates, left = -720.
    EXPECT_NEAR(b.x, kMarginLeft + (kScaleWidth - twipsWidth(tableTitle, 14) - kMarginLeft) / 2,
                1.5);
    // Margins first: the three empty lines start one eleventh of the page down.
    EXPECT_GT(b.baseline, kLetterHeightTwips / 11 + 3 * twipsLineHeight(12));
}

TEST(PrintedTitles, ALongPathStepsTheTitleDownUntilItFitsThePaper)
{
    RecordingSurface table;
    CellEndTableTexts cells;
    cells.filePath = "/home/engineer/projects/highway-112-station-40/slopes/north-cut/"
                     "road_cut_catch_ditch_revision_3.dat";
    printCellEndTable(table, cells);
    const QString title = "VEXA Data Collected at End of Each Cell - " + cells.filePath;
    const PrintedText& t = mustFind(table.texts(), title);
    EXPECT_LT(t.points, 14);
    EXPECT_GE(t.points, 8);
    EXPECT_LE(twipsWidth(title, t.points), kScaleWidth);
    EXPECT_GE(t.x, 0);
}

TEST(PrintZones, FourteenAverageCharacterWidthsOfTimesNewRoman)
{
    // Times New Roman's average character width is 821 of its 2048 units per em.
    EXPECT_NEAR(twipsZone(12), 14 * 240 * 821.0 / 2048, 2.0);
    EXPECT_NEAR(twipsZone(14), 14 * 280 * 821.0 / 2048, 2.0);
}

TEST(PrintedDataPage, HeadsUnderlinedValuesInPrintZones)
{
    RecordingSurface surface;
    printAnalysisPointPage(surface, dataPage());
    const auto& texts = surface.texts();

    const PrintedText& name = mustFind(texts, "Analysis Point 1");
    EXPECT_EQ(name.points, 14);
    EXPECT_TRUE(name.underline);
    EXPECT_NEAR(name.x, kMarginLeft, 0.1);
    const PrintedText& line = mustFind(texts, "Analysis Point 1: X =  250, Y =  118");
    EXPECT_EQ(line.points, 12);
    EXPECT_FALSE(line.underline);

    const double zone = twipsZone();
    // The column heads: underlined, two zones after the end of the text before.
    const PrintedText& v = mustFind(texts, "Velocity (ft/sec)");
    const PrintedText& b = mustFind(texts, "Bounce Height (ft)");
    const PrintedText& k = mustFind(texts, "Kinetic Energy (ft-lb)");
    for (const PrintedText* head : {&v, &b, &k})
        EXPECT_TRUE(head->underline) << head->text.toStdString();
    EXPECT_DOUBLE_EQ(v.baseline, b.baseline);
    auto twoZonesAfter = [&](double x, const QString& text) {
        const double end = x - kMarginLeft + twipsWidth(text);
        return kMarginLeft + (std::floor(end / zone) + 2) * zone;
    };
    EXPECT_NEAR(b.x, twoZonesAfter(v.x, v.text), 1.0);
    EXPECT_NEAR(k.x, twoZonesAfter(b.x, b.text), 1.0);

    // A value line: each text with two blanks behind, then two zones.
    const PrintedText& maxV = mustFind(texts, "Maximum:  41.27  ");
    const PrintedText& maxB = mustFind(texts, "Maximum:  6.88  ");
    const PrintedText& maxK = mustFind(texts, "Maximum:  18294");
    EXPECT_FALSE(maxV.underline);
    EXPECT_NEAR(maxV.x, kMarginLeft, 0.1);
    EXPECT_NEAR(maxB.x, twoZonesAfter(maxV.x, maxV.text), 1.0);
    EXPECT_NEAR(maxK.x, twoZonesAfter(maxB.x, maxB.text), 1.0);
    EXPECT_DOUBLE_EQ(maxV.baseline, maxK.baseline);
    // The last line has no kinetic energy column; no remarks means nothing after it.
    EXPECT_EQ(texts.back().text, "Std. Dev.:  1.44");
}

TEST(PrintedRemarks, WrapAt110Then90AfterATab)
{
    RecordingSurface surface;
    const QString remarks = wordsOfLength(250);
    ASSERT_EQ(remarks.size(), 250);
    printAnalysisPointPage(surface, dataPage(remarks));
    const auto lines = remarksLines(surface.texts());
    ASSERT_GE(lines.size(), 3u);

    QString joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QString& piece = lines[i].text;
        joined += piece;
        EXPECT_LE(piece.size(), i == 0 ? 110 : 90) << i;
        if (i + 1 < lines.size()) {
            EXPECT_TRUE(piece.endsWith(' ')) << i << ": " << piece.toStdString();
        }
        EXPECT_NEAR(lines[i].x, i == 0 ? kMarginLeft : kMarginLeft + twipsZone(), 1.0) << i;
        if (i > 0) {
            EXPECT_NEAR(lines[i].baseline - lines[i - 1].baseline, twipsLineHeight(), 0.5);
        }
    }
    EXPECT_EQ(joined, "Remarks:  " + remarks);
    // A piece is as long as it can be: the next word would not have fitted.
    EXPECT_GT(lines[0].text.size() + lines[1].text.indexOf(' ') + 1, 110);
}

TEST(PrintedRemarks, LastWordAloneAndOverlongWordsAreBrokenAtTheLimit)
{
    // "Remarks:  " + 98 characters + " " + the last word: 110 characters in all, so the
    // full first piece is cut after its last blank and the word stands alone.
    const QString head = wordsOfLength(98);
    const QString remarks = head + QString(98 - head.size(), 'x') + " cobbles";
    RecordingSurface surface;
    printAnalysisPointPage(surface, dataPage(remarks));
    auto lines = remarksLines(surface.texts());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.back().text, "cobbles");

    // A word of 130 letters inside a paragraph: cut at the limit, nothing lost.
    const QString longWord(130, 'w');
    RecordingSurface other;
    printAnalysisPointPage(other, dataPage("talus " + longWord + " end"));
    lines = remarksLines(other.texts());
    QString joined;
    for (const PrintedText& l : lines)
        joined += l.text;
    EXPECT_EQ(joined, "Remarks:  talus " + longWord + " end");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1].text.size(), 90);
}

TEST(PrintedRemarks, ShortRemarksAreOneLineAndTypedLineBreaksPrintAsBlanks)
{
    RecordingSurface surface;
    printAnalysisPointPage(surface, dataPage("Benches at 120 ft."));
    EXPECT_EQ(surface.texts().back().text, "Remarks:  Benches at 120 ft.");
    EXPECT_NEAR(surface.texts().back().x, kMarginLeft, 0.1);

    RecordingSurface typed;
    printAnalysisPointPage(typed, dataPage("Benches at 120 ft.\r\nDitch 10 ft wide.\n"));
    EXPECT_EQ(typed.texts().back().text, "Remarks:  Benches at 120 ft.  Ditch 10 ft wide. ");
}

TEST(PrintedRemarks, NewPageBeforeThe28thLine)
{
    RecordingSurface surface;
    printAnalysisPointPage(surface, dataPage(wordsOfLength(40 * 90)));
    const auto lines = remarksLines(surface.texts());
    ASSERT_GT(lines.size(), 28u);
    for (size_t i = 0; i < 27; ++i)
        EXPECT_EQ(lines[i].page, 1) << i;
    EXPECT_EQ(lines[27].page, 2);
    EXPECT_EQ(lines.back().page, 2);
    // The 28th line is the first on its page: at the top margin line plus its ascent.
    EXPECT_NEAR(lines[27].baseline,
                kLetterHeightTwips / 11 +
                    QFontMetricsF(printFont(12)).ascent() * 1440 / kRecordingDpi,
                1.0);
    EXPECT_EQ(surface.pageCount(), 2);
}

TEST(PrintedNoDataPage, BannerWithoutParenthesesAt3000)
{
    RecordingSurface surface;
    NoDataPageTexts t{{"/slopes/a.dat", "Analysis Point 2: X =  400, Y =  30",
                       "Cylindrical Rock:  1-ft dia., 2-ft long, 243-lb"},
                      "(NO ROCKS PAST ANALYSIS POINT 2)",
                      ""};
    printNoDataPage(surface, t);
    const PrintedText& banner = mustFind(surface.texts(), "NO ROCKS PAST ANALYSIS POINT 2");
    EXPECT_NEAR(banner.x, kMarginLeft + 3000, 0.1);
    EXPECT_EQ(banner.points, 12);
    EXPECT_EQ(mustFind(surface.texts(), "Analysis Point 2").points, 14);
    EXPECT_EQ(countText(surface.texts(), "Total Rocks Passing Analysis Point:  87"), 0);
    EXPECT_EQ(surface.texts().back().text, "NO ROCKS PAST ANALYSIS POINT 2");
}

TEST(PrintedStatisticsPage, HeadingRowsAndNotes)
{
    StatisticsPageTexts t;
    t.filePath = "/slopes/a.dat";
    t.analysisPoint = "Analysis Point 3: X =  610, Y = -4";
    t.rockInfo = "Discoidal Rock:  3-m dia., 1-m thick, 18705-kg";
    t.rocksPast = "Total Rocks Passing Analysis Point:  12";
    t.velocityUnit = "m/sec";
    t.energyUnit = "J";
    t.lengthUnit = "m";
    t.velocity = {"11.2", "13.05", "14.73", "15.69", "16.79"};
    t.energy = {"1173000", "1590000", "2010000", "2250000", "2530000"};
    t.bounce = {".94", "1.5", "2.3", "2.93", "3.81"};
    RecordingSurface surface;
    printStatisticsPage(surface, t);
    const auto& texts = surface.texts();

    EXPECT_EQ(mustFind(texts, "VEXA Analysis Point Statistical Analysis - /slopes/a.dat").points,
              14);
    const QString heading = "Cumulative Probability" + QString(12, ' ') + "Velocity (m/sec)" +
                            QString(11, ' ') + "Energy (J)" + QString(19, ' ') +
                            "Bounce Height (m)";
    EXPECT_TRUE(mustFind(texts, heading).underline);
    const QString row90 = QString(14, ' ') + "90%" + QString(34, ' ') + "14.73  ";
    const PrintedText& r = mustFind(texts, row90);
    EXPECT_FALSE(r.underline);
    const PrintedText& e = mustFind(texts, "2010000");
    const double zone = twipsZone();
    const double afterRow = std::floor(twipsWidth(row90) / zone) + 1;
    EXPECT_NEAR(e.x, kMarginLeft + afterRow * zone, 1.0);
    EXPECT_DOUBLE_EQ(e.baseline, r.baseline);
    const PrintedText& bh = mustFind(texts, "2.3");
    EXPECT_NEAR(bh.x,
                kMarginLeft +
                    (std::floor((e.x - kMarginLeft + twipsWidth("2010000")) / zone) + 2) * zone,
                1.0);

    const PrintedText& note1 = texts[texts.size() - 2];
    const PrintedText& note2 = texts.back();
    EXPECT_EQ(note1.text,
              "Note:  Velocity and kinetic energy are analyzed assuming a normal distribution.");
    EXPECT_EQ(note2.text, "           Bounce height is analyzed assuming a log distribution.");
    EXPECT_NEAR(note2.baseline - note1.baseline, twipsLineHeight(), 0.5);
    // Two empty lines between the 98% row and the first note.
    EXPECT_NEAR(note1.baseline - mustFind(texts, "3.81").baseline, 3 * twipsLineHeight(), 0.5);
}

TEST(PrintedCopies, ThreeCopiesFollowOneAnotherOnOnePage)
{
    RocksStoppedTableTexts t;
    t.filePath = "/slopes/a.dat";
    t.rows = {{{"0 - 10", " 3"}, 240}, {{"10 - 20", " 14"}, 240}};
    RecordingSurface surface;
    for (int copy = 0; copy < 3; ++copy)
        printRocksStoppedTable(surface, t);
    const auto& texts = surface.texts();
    const QString title = "VEXA Rocks Stopped Data - /slopes/a.dat";
    ASSERT_EQ(countText(texts, title), 3);
    EXPECT_EQ(surface.pageCount(), 1);
    const double ascent12 = QFontMetricsF(printFont(12)).ascent() * 1440 / kRecordingDpi;
    const double ascent14 = QFontMetricsF(printFont(14)).ascent() * 1440 / kRecordingDpi;
    for (int copy = 1; copy < 3; ++copy) {
        const PrintedText& lastRow = mustFind(texts, " 14", copy - 1);
        const PrintedText& next = mustFind(texts, title, copy);
        // The last line, then three empty lines, then the title.
        EXPECT_NEAR(next.baseline, lastRow.baseline - ascent12 + 4 * twipsLineHeight() + ascent14,
                    1.0);
        EXPECT_NEAR(next.x, mustFind(texts, title).x, 0.1);
    }

    // The point pages' title stays centred on the paper in later copies.
    RecordingSurface points;
    for (int copy = 0; copy < 2; ++copy)
        printAnalysisPointPage(points, dataPage());
    const QString pointTitle = "VEXA Analysis Point Data - /home/eng/slopes/ridge.dat";
    EXPECT_NEAR_X(mustFind(points.texts(), pointTitle, 1).x,
                  mustFind(points.texts(), pointTitle, 0).x);
    EXPECT_NEAR(mustFind(points.texts(), "Maximum:  41.27  ", 1).x, kMarginLeft, 0.1);
}

TEST(PrintedCopies, LinesThatDoNotFitGoOnToANewPageBelowTheTopMargin)
{
    RecordingSurface surface;
    for (int copy = 0; copy < 3; ++copy)
        printAnalysisPointPage(surface, dataPage());
    const auto& texts = surface.texts();
    EXPECT_EQ(surface.pageCount(), 2);
    const auto firstOnPage2 =
        std::find_if(texts.begin(), texts.end(), [](const PrintedText& t) { return t.page == 2; });
    ASSERT_NE(firstOnPage2, texts.end());
    // The third copy would not fit its title and first lines at the foot of page 1: it
    // starts page 2 whole, its title three lines below the top margin.
    const QString title = "VEXA Analysis Point Data - /home/eng/slopes/ridge.dat";
    EXPECT_EQ(firstOnPage2->text, title);
    EXPECT_EQ(&*firstOnPage2, &mustFind(texts, title, 2));
    EXPECT_NEAR(firstOnPage2->baseline,
                kLetterHeightTwips / 11 + 3 * twipsLineHeight(12) +
                    QFontMetricsF(printFont(firstOnPage2->points)).ascent() * 1440 / kRecordingDpi,
                1.0);
    // A copy that fits stays on the page of the one before.
    EXPECT_EQ(mustFind(texts, title, 1).page, 1);
    for (const PrintedText& t : texts)
        EXPECT_LT(t.baseline, kLetterHeightTwips * 21 / 22) << t.text.toStdString();
    EXPECT_EQ(countText(texts, "Std. Dev.:  1.44"), 3);
    EXPECT_EQ(countText(texts, "Velocity (ft/sec)"), 3);
}
