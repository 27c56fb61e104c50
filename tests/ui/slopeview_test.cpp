// The slope profile view: the window of cells, the profile's messages, the saved
// bitmap, an opened bitmap, the printed page and the Esc and close rules.
#include "preview_fixture.h"
#include "ui/support/find_control.h"

#include "io/results_file.h"
#include "sim/random_source.h"
#include "ui/setup/dimensions_screen.h"
#include "ui/slopeview/plot_area.h"
#include "ui/slopeview/profile_drawing.h"
#include "ui/slopeview/user_canvas.h"
#include "ui/slopeview/view_window.h"
#include "ui/slopeview/worker_run.h"

#include <QBackingStore>
#include <QImageReader>
#include <QKeyEvent>
#include <QProcess>

#include <utility>

namespace vexa::test {
namespace {

using SlopeViewTest = RunScreensTest;

std::vector<SlopeCell> cellsOf(std::initializer_list<SlopeCell> list)
{
    std::vector<SlopeCell> cells{SlopeCell{}};
    cells.insert(cells.end(), list);
    cells.push_back(SlopeCell{});
    return cells;
}

TEST(ViewWindowTest, ExtentsOfTheDrawnCellsAndOfTheWholeSlope)
{
    // A rise in the middle; the window is cells 2..3.
    const auto cells = cellsOf({{1, .8, .3, 0, 100, 20, 80},
                                {1, .8, .3, 20, 80, 50, 90},
                                {1, .8, .3, 50, 90, 70, 10},
                                {1, .8, .3, 70, 10, 140, 5}});
    const ViewWindow w = computeViewWindow(cells, 2, 3);
    EXPECT_EQ(w.firstCell, 2);
    EXPECT_EQ(w.lastCell, 3);
    EXPECT_DOUBLE_EQ(w.maxX, 70);
    EXPECT_DOUBLE_EQ(w.maxY, 90);
    EXPECT_DOUBLE_EQ(w.minX, 20);
    EXPECT_DOUBLE_EQ(w.minY, 10);
    EXPECT_DOUBLE_EQ(w.largerExtent, 90);
    EXPECT_DOUBLE_EQ(w.slopeMaxX, 140);
    EXPECT_DOUBLE_EQ(w.slopeMaxY, 100);
    // maxY > maxX: the Y extent sets the top and right on screen, a third on paper.
    const PlotScale screen = screenPlotScale(w);
    EXPECT_DOUBLE_EQ(screen.left, 20 - 70 / 8.0);
    EXPECT_DOUBLE_EQ(screen.top, 90 + 90 / 8.0);
    EXPECT_DOUBLE_EQ(screen.right, screen.top);
    EXPECT_DOUBLE_EQ(screen.bottom, 10 - 90 / 8.0);
    const PlotScale paper = printedPlotScale(w);
    EXPECT_DOUBLE_EQ(paper.left, 20 - 70 / 3.0);
    EXPECT_DOUBLE_EQ(paper.top, 90 + 90 / 3.0);
    EXPECT_DOUBLE_EQ(paper.bottom, 10 - 90 / 3.0);
}

// The labels a drawing of n falling cells (10 wide, 10 lower each, from (0, 200)) puts
// down: ticks every 20 from 0 to maxX + 20 and from minY to 220.
struct Labels
{
    QStringList x, y, cells;
    QStringList cellFamilies;
};

Labels labelsOf(int n, bool printed)
{
    std::vector<SlopeCell> cells{SlopeCell{}};
    for (int i = 0; i < n; ++i)
        cells.push_back({1, .8, .3, 10.0 * i, 200.0f - 10 * i, 10.0 * (i + 1), 190.0 - 10 * i});
    cells.push_back(SlopeCell{});
    const ViewWindow w = computeViewWindow(cells, 1, n);
    QImage image(800, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    UserCanvas canvas(painter, QRectF(0, 0, 800, 800),
                      printed ? printedPlotScale(w) : screenPlotScale(w));
    std::vector<DrawnText> log;
    canvas.logTextsTo(&log);
    ProfileInput input;
    input.cells = &cells;
    input.analysisPointX = {5, 0, 0};
    ProfileStyle style;
    style.printed = printed;
    style.font = printed ? QFont("Times New Roman", 12) : QFont("Arial", 8);
    style.condensedFont = printed ? style.font : QFont("Abadi MT Condensed Light", 8);
    drawProfile(canvas, input, w, style);
    // The drawing puts the X tick labels down first (below the axis), then the Y tick
    // labels (left of it), then the cell numbers.
    Labels out;
    int phase = 0;
    for (const DrawnText& t : log) {
        if (t.text.startsWith("AP"))
            continue;
        if (phase == 0 && !(t.top < w.minY))
            phase = 1;
        if (phase == 1 && !(t.x < w.minX))
            phase = 2;
        if (phase == 0) {
            out.x << t.text;
        } else if (phase == 1) {
            out.y << t.text;
        } else {
            out.cells << t.text;
            out.cellFamilies << t.family;
        }
    }
    return out;
}

TEST(ProfileLabelsTest, TickLabelsThinOutForWideWindows)
{
    // Ten cells: every second tick; eleven: every fourth on screen, every sixth on paper.
    const Labels ten = labelsOf(10, false);
    EXPECT_EQ(ten.x, QStringList({"0", "40", "80", "120"}));
    EXPECT_EQ(ten.y, QStringList({"100", "140", "180", "220"}));
    const Labels eleven = labelsOf(11, false);
    EXPECT_EQ(eleven.x, QStringList({"0", "80"}));
    EXPECT_EQ(eleven.y, QStringList({"90", "170"}));
    const Labels paper = labelsOf(11, true);
    EXPECT_EQ(paper.x, QStringList({"0", "120"}));
    EXPECT_EQ(paper.y, QStringList({"90", "210"}));
}

TEST(ProfileLabelsTest, CellNumbersOddOnScreenCondensedBeyondFifteenEveryCellOnPaper)
{
    const Labels ten = labelsOf(10, false);
    EXPECT_EQ(ten.cells, QStringList({"1", "3", "5", "7", "9"}));
    EXPECT_EQ(ten.cellFamilies.count("Arial"), 5);
    const Labels sixteen = labelsOf(16, false);
    EXPECT_EQ(sixteen.cells.size(), 8);
    EXPECT_EQ(sixteen.cellFamilies.count("Abadi MT Condensed Light"), 8);
    const Labels paper = labelsOf(12, true);
    QStringList all;
    for (int i = 1; i <= 12; ++i)
        all << QString::number(i);
    EXPECT_EQ(paper.cells, all);
}

class ProfileDrawingTest : public SlopeViewTest
{
  protected:
    SlopeProfileView* drawn(const std::vector<SlopeCell>& cells, const char* point2 = "")
    {
        session.project.specifications.units = "U.S.";
        session.project.specifications.analysisPointX[0] = "5";
        session.project.specifications.analysisPointX[1] = point2;
        session.project.cells = cells;
        auto* v = &session.screens().get<SlopeProfileView>();
        v->runStarting("profile", 1, static_cast<int>(cells.size()) - 2);
        return v;
    }
    static int blackIn(const QImage& image, QRect r)
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.pixel(x, y) == qRgb(0, 0, 0);
        return n;
    }
};

TEST_F(ProfileDrawingTest, AGapInXIsReportedOncePerGapAndAStepIsDrawn)
{
    platform.answerMessage(MessageButton::Ok);
    platform.answerMessage(MessageButton::Ok);
    drawn(cellsOf({{1, .8, .3, 0, 100, 20, 80},
                   {1, .8, .3, 25, 70, 40, 60},    // gap
                   {1, .8, .3, 40, 50, 60, 40},    // step down at X = 40
                   {1, .8, .3, 65, 30, 80, 20}})); // gap
    const auto messages = platform.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "Begin X and End X (from previous cell) values do not match.");
    EXPECT_EQ(messages[0].helpTopic, 155);
    EXPECT_EQ(messages[0].title, "Error");
}

// A mark stands on the ground at its point, a twentieth of the window tall, on a small
// and on a large slope alike; one at the slope's last End X is marked too.
TEST_F(ProfileDrawingTest, AnalysisPointMarksStandOnTheGround)
{
    struct Case
    {
        double scale;  // every coordinate times this
        double pointX; // analysis point 2, in the unscaled slope
        double groundY;
    };
    for (const Case c : {Case{1, 100, 20}, Case{1, 75, 40}, Case{40, 25, 80}}) {
        SCOPED_TRACE(c.scale * c.pointX);
        const double k = c.scale;
        const auto cells =
            cellsOf({{1, .8, .3, 0, static_cast<float>(100 * k), 50 * k, 60 * k},
                     {1, .8, .3, 50 * k, static_cast<float>(60 * k), 100 * k, 20 * k}});
        const QString point = QString::number(c.pointX * k);
        const QImage without = drawn(cells)->picture().copy();
        const QImage with = drawn(cells, point.toLatin1().constData())->picture().copy();
        const ViewWindow w = computeViewWindow(cells, 1, 2);
        const PlotScale s = screenPlotScale(w);
        const double sx = with.width() / (s.right - s.left);
        const double sy = with.height() / (s.bottom - s.top);
        const int x = static_cast<int>((c.pointX * k - s.left) * sx);
        auto row = [&](double y) { return static_cast<int>((y - s.top) * sy); };
        const int ground = row(c.groundY * k);
        const int markTop = row(c.groundY * k + w.largerExtent / 20);
        // The mark fills the column from the ground up, where nothing else is drawn.
        // (Its last rows left out: the slope line passes through the foot.)
        const QRect mark(x - 1, markTop + 1, 3, ground - markTop - 4);
        EXPECT_EQ(blackIn(without, mark), 0);
        EXPECT_GT(blackIn(with, mark), (ground - markTop) / 2);
    }
}

// Ticks of 20 on a slope two million feet long would run into one black band: the
// division grows by tens, and the scale text says the division drawn.
TEST_F(ProfileDrawingTest, TheScaleTextGivesTheDivisionDrawn)
{
    struct Case
    {
        double length;
        const char* units;
        const char* text;
    };
    for (const Case c : {Case{1000, "U.S.", "Scale:  Each division = 20 feet"},
                         Case{2000, "Metric", "Scale:  Each division = 20 meters"},
                         Case{2001, "U.S.", "Scale:  Each division = 200 feet"},
                         Case{2000000, "U.S.", "Scale:  Each division = 20000 feet"}}) {
        SCOPED_TRACE(c.length);
        session.project.specifications.units = c.units;
        const auto cells =
            cellsOf({{1, .8, .3, 0, static_cast<float>(c.length / 10), c.length, 0}});
        const ViewWindow w = computeViewWindow(cells, 1, 1);
        EXPECT_EQ(scaleText(w.division(), std::string(c.units) == "Metric", false), c.text);
        EXPECT_EQ(scaleText(w.division(), false, true),
                  QString(c.text).replace("Scale:  ", "Scale: ").replace("meters", "feet"));
    }
    session.project.specifications.units = "U.S.";
    session.project.specifications.analysisPointX[0] = "5";
    session.project.cells = cellsOf({{1, .8, .3, 0, 200000, 2000000, 0}});
    auto* v = &session.screens().get<SlopeProfileView>();
    v->runStarting("profile", 1, 1);
    EXPECT_EQ(control<QLineEdit>(v, "txtScale")->text(), "Scale:  Each division = 20000 feet");
    // The slope itself is drawn: a diagonal line of black across the plot.
    EXPECT_GT(blackIn(v->picture(), v->picture().rect()), v->picture().width() / 2);
}

int blackPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == qRgb(0, 0, 0);
    return n;
}

// The plot area keeps a cached pointer into its picture and a record of the pixels it
// has made black; neither may outlive a copy or a change of the picture.
TEST(SlopePlotAreaTest, PathPointsStayBlackWhateverHoldsOrChangesThePicture)
{
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    SlopePlotArea plot;
    plot.clear(QSize(100, 100));
    plot.setScale(PlotScale{0, 100, 100, 0}); // one pixel per unit, Y upward
    plot.plotPoint(10.5, 89.5);               // pixel (10, 10)
    plot.plotPoint(10.2, 89.9);               // the same pixel again
    plot.plotPoint(-0.5, 50);                 // left of the picture
    plot.plotPoint(50, 100.5);                // above it
    plot.plotPoint(100, 50);                  // on its right edge, outside
    EXPECT_EQ(blackPixels(plot.image()), 1);

    // A copy taken through the const accessor, right after a point, shares the data;
    // later points stay out of it.
    plot.plotPoint(30.5, 69.5); // pixel (30, 30)
    const QImage before = std::as_const(plot).image();
    plot.plotPoint(20.5, 79.5); // pixel (20, 20)
    EXPECT_EQ(before.pixel(20, 20), white);
    EXPECT_EQ(plot.image().pixel(20, 20), black);
    EXPECT_EQ(blackPixels(before), 2);

    // A pixel changed through the accessor is blackened again by the next point on it.
    plot.image().setPixel(10, 10, white);
    plot.plotPoint(10.5, 89.5);
    EXPECT_EQ(plot.image().pixel(10, 10), black);
    EXPECT_EQ(blackPixels(plot.image()), 3);

    // A cleared picture takes the same points again.
    plot.clear(QSize(100, 100));
    plot.plotPoint(20.5, 79.5);
    EXPECT_EQ(blackPixels(plot.image()), 1);
    EXPECT_EQ(plot.image().pixel(20, 20), black);

    // So does a picture of another size handed in.
    QImage small(50, 40, QImage::Format_RGB32);
    small.fill(Qt::white);
    plot.setImage(small);
    plot.setScale(PlotScale{0, 40, 50, 0});
    plot.plotPoint(49.5, 0.5); // pixel (49, 39), the last one
    EXPECT_EQ(plot.image().pixel(49, 39), black);
    EXPECT_EQ(blackPixels(plot.image()), 1);
}

// What each paint of the counter and of the plot showed.
class PaintRecorder : public QObject
{
  public:
    explicit PaintRecorder(SlopeProfileView* v) : v_(v)
    {
        control<RockCounterBox>(v, "picRocks")->installEventFilter(this);
        control<SlopePlotArea>(v, "picSlopeProfile")->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            if (watched == control<RockCounterBox>(v_, "picRocks"))
                counterTexts.push_back(
                    (v_->counterLeftText() + "|" + v_->counterRollingText()).toStdString());
            else
                plotBlackPixels.push_back(blackPixels(v_->picture()));
        }
        return false;
    }
    std::vector<std::string> counterTexts;
    std::vector<int> plotBlackPixels;

  private:
    SlopeProfileView* v_;
};

TEST_F(SlopeViewTest, TheRunsLastFrameShowsTheFinalCounterAndEveryPath)
{
    openToRockScreen(VEXA_EXAMPLES_DIR "/quarry_face_bench.dat");
    control<QPushButton>(rockScreen(), "cmdContinue")->click();
    control<QLineEdit>(dimensions(), "txtDiameter")->setText("0.5");
    PaintRecorder seen(&session.screens().get<SlopeProfileView>());
    control<QPushButton>(dimensions(), "cmdStart")
        ->click(); // the whole run; no event is processed after it
    SlopeProfileView* v = view();
    ASSERT_TRUE(v && v->resultsReady());
    ASSERT_FALSE(seen.counterTexts.empty());
    EXPECT_EQ(seen.counterTexts.back(), "Rocks Left to Roll:  0|Rock Now Rolling:  100");
    ASSERT_FALSE(seen.plotBlackPixels.empty());
    EXPECT_EQ(seen.plotBlackPixels.back(), blackPixels(v->picture()));
    // And the window's pixels are the picture's, though the last frame copies only the
    // part that changed since the window was first painted.
    auto* screen = dynamic_cast<QImage*>(v->backingStore()->paintDevice());
    ASSERT_NE(screen, nullptr);
    const QRect plot(control<SlopePlotArea>(v, "picSlopeProfile")->mapTo(v, QPoint(0, 0)),
                     v->picture().size());
    EXPECT_TRUE(screen->copy(plot).convertToFormat(QImage::Format_RGB32) == v->picture());
}

TEST_F(SlopeViewTest, TheSavedImageIsAWindowsBitmapOfThePlotsSize)
{
    openToRockScreen(VEXA_EXAMPLES_DIR "/quarry_face_bench.dat");
    control<QPushButton>(rockScreen(), "cmdContinue")->click();
    control<QLineEdit>(dimensions(), "txtDiameter")->setText("0.5");
    control<QPushButton>(dimensions(), "cmdStart")->click();
    SlopeProfileView* v = view();
    ASSERT_TRUE(v && v->resultsReady());

    // Cancelled: nothing written, nothing shown.
    platform.cancelSave();
    control<QPushButton>(v, "cmdSave")->click();
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);

    const QString path = dir.filePath("profile.bmp");
    platform.answerSave(path);
    control<QPushButton>(v, "cmdSave")->click();
    ASSERT_EQ(platform.saveDialogs().size(), 2u);
    EXPECT_EQ(platform.saveDialogs().back().defaultExtension, "bmp");
    EXPECT_EQ(platform.saveDialogs().back().filter, "Bitmap (*.bmp)|*.bmp");
    // The input's name as a bitmap, in its folder.
    EXPECT_EQ(platform.saveDialogs().back().proposedName,
              VEXA_EXAMPLES_DIR "/quarry_face_bench.bmp");
    EXPECT_TRUE(platform.messages().empty());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(2);
    EXPECT_EQ(head, "BM");
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "bmp");
    const QImage back = reader.read();
    EXPECT_EQ(back.size(), v->picture().size());
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), v->picture());

    QProcess identify;
    identify.start("identify", {"-format", "%m %w %h", path});
    if (identify.waitForFinished(20000) && identify.exitCode() == 0) {
        // ImageMagick names the Windows bitmap with a version 3 header "BMP3".
        const QStringList seen =
            QString::fromLatin1(identify.readAllStandardOutput()).trimmed().split(' ');
        ASSERT_EQ(seen.size(), 3);
        EXPECT_TRUE(seen[0] == "BMP" || seen[0] == "BMP3") << seen[0].toStdString();
        EXPECT_EQ(seen[1].toInt(), back.width());
        EXPECT_EQ(seen[2].toInt(), back.height());
    } else {
        ADD_FAILURE() << "ImageMagick identify did not run";
    }

    // A failed write is reported by the writers' table.
    platform.answerSave(dir.filePath("no/such/folder/p.bmp"));
    platform.answerMessage(MessageButton::Ok);
    control<QPushButton>(v, "cmdSave")->click();
    EXPECT_EQ(platform.lastMessage().text, "Cannot Proceed");
    EXPECT_EQ(platform.lastMessage().title, "Save Error");
    EXPECT_EQ(platform.lastMessage().helpTopic, 190);
}

TEST_F(SlopeViewTest, ABitmapOpenedFromTheShellIsShownWithoutCounterOrButtons)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(10, 10, qRgb(0, 0, 0));
    const QString path = dir.filePath("slope.bmp");
    ASSERT_TRUE(image.save(path, "BMP"));
    ASSERT_TRUE(session.openPath(path));
    SlopeProfileView* v = view();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->windowTitle(), "Slope Profile");
    EXPECT_FALSE(control<RockCounterBox>(v, "picRocks")->isVisibleTo(v));
    for (QPushButton* b : {control<QPushButton>(v, "cmdResults"),
                           control<QPushButton>(v, "cmdPrint"), control<QPushButton>(v, "cmdSave")})
        EXPECT_FALSE(b->isVisibleTo(v));
    EXPECT_EQ(v->picture().pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(v->picture().size(), QSize(300, 200));
    EXPECT_EQ(control<QLineEdit>(v, "txtScale")->text(), "Scale:  Each division = 20 feet");

    // Esc only begins a close here, so the close box then closes without a question.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(v, &esc);
    EXPECT_EQ(session.fileState().closeReason(), FileState::CloseReason::Button);
    EXPECT_TRUE(v->close());
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(platform.messages().empty());

    // A file that is not a bitmap is refused with the invalid bitmap message.
    const QString bad = writeFile("bad.bmp", "not a picture");
    platform.answerMessage(MessageButton::Ok);
    EXPECT_FALSE(session.openPath(bad));
    EXPECT_EQ(platform.lastMessage().text,
              "Invalid bitmap file (may have incompletely saved due to full disk)");
}

TEST_F(SlopeViewTest, EscAfterTheRunAsksToCloseTheFile)
{
    openToRockScreen(writeSlope("five.dat", 5));
    control<QPushButton>(rockScreen(), "cmdContinue")->click();
    control<QLineEdit>(dimensions(), "txtDiameter")->setText("1");
    control<QPushButton>(dimensions(), "cmdStart")->click();
    SlopeProfileView* v = view();
    ASSERT_TRUE(v->resultsReady());
    platform.answerMessage(MessageButton::No);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(v, &esc);
    EXPECT_EQ(platform.lastMessage().text, "Do you wish to close this file?");
    EXPECT_EQ(platform.lastMessage().helpTopic, 58);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(session.fileState().closeReason(), FileState::CloseReason::None);

    platform.answerMessage(MessageButton::Yes);
    QCoreApplication::sendEvent(v, &esc);
    EXPECT_EQ(session.results, nullptr);
    flushDeletes();
    EXPECT_EQ(session.screens().existing<SlopeProfileView>(), nullptr);
}

TEST_F(SlopeViewTest, PrintingGivesOnePageOfProfilePerCopy)
{
    openToRockScreen(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat");
    control<QPushButton>(rockScreen(), "cmdContinue")->click();
    control<QLineEdit>(dimensions(), "txtDiameter")->setText("1");
    control<QPushButton>(dimensions(), "cmdStart")->click();
    SlopeProfileView* v = view();
    ASSERT_TRUE(v->resultsReady());
    const QString pdf = dir.filePath("profile.pdf");
    platform.answerPrint(2, pdf);
    control<QPushButton>(v, "cmdPrint")->click();
    ASSERT_NE(platform.lastPrintSurface(), nullptr);
    EXPECT_EQ(platform.lastPrintSurface()->pageCount(), 2);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);

    platform.cancelPrint();
    control<QPushButton>(v, "cmdPrint")->click();
    EXPECT_TRUE(platform.messages().empty());
}

// The run on the worker gives what the same run on the screen's thread gives: the
// results to the byte (as the results file holds them) and the slope view's picture to
// the pixel.
TEST_F(SlopeViewTest, TheWorkerRunGivesTheRunOfTheScreensThread)
{
    openToRockScreen(VEXA_EXAMPLES_DIR "/mountain_slope_long.dat");
    // Enough rocks that their points go over in many batches, some of them full.
    control<QLineEdit>(rockScreen(), "txtNumberOfRocks")->setText("2000");
    control<QPushButton>(rockScreen(), "cmdContinue")->click();
    control<QLineEdit>(dimensions(), "txtDiameter")->setText("2");
    const RunSettings settings = gatherRunSettings(session);
    ASSERT_EQ(settings.numberOfRocks, 2000);
    SlopeProfileView* v = &session.screens().get<SlopeProfileView>();
    struct Run
    {
        std::string bytes;
        QImage picture;
    };
    auto run = [&](bool onWorker) {
        sim::Lcg24Random random;
        RunResults results;
        SlopeViewObserver observer(session, v);
        const sim::RunSummary summary =
            onWorker ? runOnWorker(session.project, settings, observer, random, results)
                     : sim::runSimulation(session.project, settings, observer, random, results);
        EXPECT_EQ(summary.outcome, sim::RunOutcome::Completed);
        return Run{resultsFileBytes(results, session.project.currentPath, results.remarks),
                   v->picture()};
    };
    const Run here = run(false);
    const Run worker = run(true);
    EXPECT_GT(here.bytes.size(), 1000u);
    EXPECT_EQ(here.bytes, worker.bytes);
    EXPECT_EQ(here.picture, worker.picture);
    EXPECT_GT(blackPixels(worker.picture), 500);
}

} // namespace
} // namespace vexa::test
