// The graph pages: label interval, charts built on demand, Copy Graph and Print Graph.
#include "results_fixture.h"
#include "ui/pages/graph_page_drawing.h"
#include "ui/platform/printer_surface.h"
#include "ui/platform/qt_platform.h"
#include "ui/printing/print_job.h"
#include "ui/results/graphs/graph_control.h"
#include "ui/results/graphs/graph_page.h"
#include "ui/results/point_pages.h"
#include "ui/support/scripted_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::test;

namespace {

ChartData distribution(int classes)
{
    ChartData d;
    d.caption = "A.P. 1 Bounce Height Distribution  -  C:\\X.DAT";
    d.bottomTitle = "Bounce Height (ft)";
    d.leftTitle = "Frequency";
    d.drawSetting = 2;
    d.setCount = 1;
    for (int k = 0; k < classes; ++k)
        d.points.push_back({paddedNumberText(k), static_cast<float>(k + 1), 9});
    return d;
}

// Walks from the data page of point 1 (statistics declined) to the first graph page.
GraphPage& toFirstGraph(ScriptedPlatform& p, ResultSession& s)
{
    p.answerMessage(MessageButton::No);
    control<QPushButton>(s.pages->dataPage(), "cmdNext")->click();
    return *qobject_cast<GraphPage*>(s.pages->shownPage());
}

} // namespace

TEST(GraphPages, LabelIntervalOnActivation)
{
    struct Case
    {
        int classes;
        int interval;
        QStringList labels;
    };
    const std::vector<Case> cases{
        {3, 1, {" 0", " 1", " 2"}},
        {10, 2, {" 0", "", " 2", "", " 4", "", " 6", "", " 8", ""}},
    };
    for (const Case& c : cases) {
        GraphPage page(GraphId::Bounce1);
        page.showChart(distribution(c.classes));
        EXPECT_FALSE(onlyControl<GraphControl>(page)->isVisible());
        page.show();
        page.activate();
        EXPECT_TRUE(onlyControl<GraphControl>(page)->isVisible());
        EXPECT_EQ(onlyControl<GraphControl>(page)->labelInterval(), c.interval) << c.classes;
        EXPECT_EQ(onlyControl<GraphControl>(page)->shownLabels(), c.labels) << c.classes;
        EXPECT_EQ(page.windowTitle(), "A.P. 1 Bounce Height Distribution  -  C:\\X.DAT");
        EXPECT_EQ(onlyControl<GraphControl>(page)->leftTitle(), "Frequency");
        EXPECT_EQ(onlyControl<GraphControl>(page)->bottomTitle(), "Bounce Height (ft)");
    }
}

TEST(GraphPages, DesignedTextsAndSizes)
{
    GraphPage page(GraphId::Velocity2);
    EXPECT_EQ(page.windowTitle(), "Analysis Point 2 Velocity Distribution");
    EXPECT_EQ(onlyControl<GraphControl>(page)->objectName(), "grpAPVelocity");
    EXPECT_EQ(control<QLineEdit>(page, "txtStats")->text(), "Analysis Point 2");
    EXPECT_EQ(control<QPushButton>(page, "cmdPrint")->text(), "Print Graph");
    EXPECT_EQ(control<QPushButton>(page, "cmdCopy")->text(), "Copy Graph");
    EXPECT_EQ(control<QPushButton>(page, "cmdNextGraph")->text(), "Next");
    // 8175 x 5250 twips; Copy at 3480 twips, 975 wide, at 15 twips to the pixel.
    EXPECT_EQ(page.size(), QSize(545, 350));
    EXPECT_EQ(control<QPushButton>(page, "cmdCopy")->geometry(), QRect(232, 304, 65, 33));
    EXPECT_TRUE(page.windowFlags() & Qt::WindowMinimizeButtonHint);
    GraphPage along(GraphId::Velocity);
    EXPECT_EQ(along.findChild<QLineEdit*>("txtStats"), nullptr);
    EXPECT_FALSE(along.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST(GraphPages, DistributionsOfPointsTwoAndThreeAreBuiltWhenReached)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(0, 15, 9));
    EXPECT_TRUE(s.session.results->bounceChart[2].points.empty());
    control<QPushButton>(s.pages->noDataPage(), "cmdNext")->click();
    p.answerMessage(MessageButton::No);
    control<QPushButton>(s.pages->dataPage(), "cmdNext")->click(); // to point 3
    control<QPushButton>(s.pages->dataPage(), "cmdNext")
        ->click(); // first graph: bounce distribution of point 2
    GraphPage& page = *qobject_cast<GraphPage*>(s.pages->shownPage());
    EXPECT_EQ(page.objectName(), "frmAPBounce2");
    EXPECT_EQ(page.windowTitle(), QString("A.P. 2 Bounce Height Distribution  -  ") + kFixturePath);
    // Point 2's bounces (i mod 3) + 1 over 15 rocks: classes 1, 2, 3 with 5 rocks each.
    ASSERT_EQ(onlyControl<GraphControl>(page)->data().points.size(), 3u);
    EXPECT_EQ(onlyControl<GraphControl>(page)->shownLabels(), QStringList({" 1", " 2", " 3"}));
    for (const ChartPoint& pt : onlyControl<GraphControl>(page)->data().points)
        EXPECT_EQ(pt.value, 5.0f);
    control<QPushButton>(page, "cmdNextGraph")->click();
    control<QPushButton>(s.pages->shownPage(), "cmdNextGraph")->click();
    GraphPage& velocity = *qobject_cast<GraphPage*>(s.pages->shownPage());
    EXPECT_EQ(velocity.objectName(), "frmAPVelocity2");
    EXPECT_EQ(velocity.windowTitle(), QString("A.P. 2 Velocity Distribution  -  ") + kFixturePath);
    EXPECT_EQ(onlyControl<GraphControl>(velocity)->bottomTitle(), "Velocity (ft/sec)");
    // Velocities 14..17: 4, 4, 4, 3 rocks.
    ASSERT_EQ(onlyControl<GraphControl>(velocity)->data().points.size(), 4u);
    EXPECT_EQ(onlyControl<GraphControl>(velocity)->data().points[3].value, 3.0f);
}

TEST(GraphPages, CopyGraphPutsThePictureAndTheDataOnTheClipboard)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, -1, -1));
    GraphPage& page = toFirstGraph(p, s);
    ASSERT_EQ(page.objectName(), "frmAPBounce");
    control<QPushButton>(page, "cmdCopy")->click();
    const PlatformCall& call = p.calls().back();
    ASSERT_EQ(call.kind, CallKind::ClipboardImageAndText);
    EXPECT_FALSE(call.clipboardImage.isNull());
    EXPECT_EQ(call.clipboardImage.size() / call.clipboardImage.devicePixelRatio(),
              onlyControl<GraphControl>(page)->size());
    // Point 1's 20 rocks bounce (i mod 3) + 0.5: classes 1, 2 and 3 hold 7, 7 and 6.
    EXPECT_EQ(call.clipboardText, "Bounce Height (ft)\tFrequency\n1\t7\n2\t7\n3\t6\n");
    EXPECT_TRUE(page.isVisible());
}

TEST(GraphPages, CopyGraphOfTheAlongSlopeSeriesGivesEveryStretch)
{
    ScriptedPlatform p;
    ResultSession s(p);
    auto results = makeResults(20, -1, -1);
    results->bounceHeightGraph.points[4].value = 2.75f;
    s.viewResults(results);
    GraphPage* page = &toFirstGraph(p, s);
    while (page->objectName() != "frmBounceHeight") {
        control<QPushButton>(page, "cmdNextGraph")->click();
        page = qobject_cast<GraphPage*>(s.pages->shownPage());
        ASSERT_NE(page, nullptr);
    }
    control<QPushButton>(page, "cmdCopy")->click();
    const QStringList lines = p.calls().back().clipboardText.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + kSlopeBinCount);
    EXPECT_EQ(lines[0], "Horizontal Distance Along Slope (ft)\tMaximum Bounce Height (ft)");
    const QStringList fifth = lines[5].split('\t');
    ASSERT_EQ(fifth.size(), 2);
    // slopeMaxX 200 in 62 steps: the label of point 5 is floorToWhole(200 * 4 / 62) = 12.
    EXPECT_EQ(fifth[0], "12");
    EXPECT_EQ(fifth[1], "2.75");
}

TEST(QtPlatformClipboard, PictureAndTextAreOneEntry)
{
    QtPlatform platform;
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    platform.setClipboardImageAndText(image, "X\tFrequency\n1\t7\n");
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(8, 6));
    EXPECT_EQ(data->text(), "X\tFrequency\n1\t7\n");
}

TEST(GraphPages, PrintGraphThreeCopies)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, -1, -1));
    GraphPage& page = toFirstGraph(p, s);
    QApplication::processEvents(); // the page is on the screen and laid out
    const QSize onScreen = onlyControl<GraphControl>(page)->size();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("graph.pdf");
    p.answerPrint(3, pdf);
    // What the screen shows while each copy is printed (the command lets pending
    // events run before every print action).
    struct During
    {
        QString copies;
        bool pageVisible;
    };
    std::vector<During> during;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (s.session.screens().existing<PrintProgressWindow>() &&
            printerWindow(s.session).isVisible())
            during.push_back(
                {control<QLabel>(printerWindow(s.session), "lblCopy")->text(), page.isVisible()});
    });
    watch.start();
    control<QPushButton>(page, "cmdPrint")->click();
    watch.stop();

    PrintProgressWindow& progress = printerWindow(s.session);
    EXPECT_EQ(control<QLabel>(progress, "lblPrinting")->text(), "Printing AP1 Bounce Height Graph");
    // A print to a file would go to one named after the input file and the graph.
    ASSERT_EQ(p.printDialogs().size(), 1u);
    EXPECT_TRUE(p.printDialogs()[0].proposedFile.endsWith(
        "ROAD1-analysis-point-1-bounce-height-distribution.pdf"))
        << p.printDialogs()[0].proposedFile.toStdString();
    EXPECT_EQ(control<QLabel>(progress, "lblCopy")->text(), "3 Copies");
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(onlyControl<GraphControl>(page)->size(), onScreen);
    // The drawing is laid out for the screen again, not left at the printed size.
    QApplication::processEvents();
    EXPECT_EQ(onlyControl<GraphControl>(page)->chart()->size().toSize(), onScreen);
    EXPECT_EQ(onlyControl<GraphControl>(page)->sceneRect().size().toSize(), onScreen);
    ASSERT_NE(p.lastPrintSurface(), nullptr);
    EXPECT_EQ(p.lastPrintSurface()->pageCount(), 3);
    // Once when the progress window is drawn, then before each copy.
    ASSERT_EQ(during.size(), 4u);
    for (const During& d : during) {
        EXPECT_EQ(d.copies, "3 Copies");
        EXPECT_FALSE(d.pageVisible);
    }

    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString printed = QString::fromLatin1(text.readAllStandardOutput());
    EXPECT_EQ(
        printed.count(QString("Analysis Point 1 Bounce Height Distribution - ") + kFixturePath), 3)
        << printed.toStdString();
    EXPECT_TRUE(printed.contains("Frequency"));
}

TEST(GraphPages, CancelledPrintChangesNothing)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, -1, -1));
    GraphPage& page = toFirstGraph(p, s);
    p.cancelPrint();
    control<QPushButton>(page, "cmdPrint")->click();
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(s.session.screens().existing<PrintProgressWindow>(), nullptr);
    EXPECT_EQ(p.printDialogCount(), 1);
}

// The printed chart lies in a landscape box across the printable width, with its
// title whole above it; the page's chart is not touched.
TEST(GraphPages, PrintedChartFillsALandscapeBoxAcrossThePage)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, -1, -1));
    GraphPage& page = toFirstGraph(p, s);
    const QSize onScreen = onlyControl<GraphControl>(page)->size();
    const QString title = "Analysis Point 1 Bounce Height Distribution - " + QString(60, 'x') +
                          "/a/long/folder/name/of/the/slope.dat";

    // A letter page at 100 dpi.
    QImage paper(850, 1100, QImage::Format_RGB32);
    paper.setDotsPerMeterX(3937);
    paper.setDotsPerMeterY(3937);
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        drawGraphPage(painter, paper,
                      graphChart(page.id(), onlyControl<GraphControl>(page)->data()), title);
    }
    QRect drawn;
    for (int y = 0; y < paper.height(); ++y)
        for (int x = 0; x < paper.width(); ++x)
            if (paper.pixel(x, y) != qRgb(255, 255, 255))
                drawn |= QRect(x, y, 1, 1);
    const double printable = 850.0 * 15 / 17;
    EXPECT_GT(drawn.width(), 0.95 * printable);
    EXPECT_LE(drawn.width(), printable + 2);
    EXPECT_LT(drawn.height(), 0.7 * drawn.width());
    EXPECT_GT(drawn.height(), 0.5 * drawn.width());
    EXPECT_GE(drawn.left(), 850 / 17 - 2);
    EXPECT_EQ(onlyControl<GraphControl>(page)->size(), onScreen);
}

// The page's control and the painter of the printed pages draw one chart: laid out at
// the control's size, both give the same picture, pixel for pixel, for a distribution
// and an along-slope graph.
TEST(GraphPages, ThePrintedChartIsTheChartTheScreenShows)
{
    ScriptedPlatform p;
    ResultSession s(p);
    s.viewResults(makeResults(20, -1, -1));
    GraphPage* page = &toFirstGraph(p, s);
    for (const char* name : {"frmAPBounce", "frmBounceHeight"}) {
        while (page->objectName() != name) {
            control<QPushButton>(page, "cmdNextGraph")->click();
            page = qobject_cast<GraphPage*>(s.pages->shownPage());
            ASSERT_NE(page, nullptr);
        }
        const QSize size = onlyControl<GraphControl>(page)->size();
        auto draw = [&](auto&& render) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
            return image;
        };
        const QImage screen = draw([&](QPainter& painter, const QRectF& target) {
            painter.setRenderHint(QPainter::Antialiasing);
            onlyControl<GraphControl>(page)->scene()->render(&painter, target, target);
        });
        ChartPicture picture(graphChart(page->id(), onlyControl<GraphControl>(page)->data()));
        const QImage printed = draw([&](QPainter& painter, const QRectF& target) {
            picture.render(painter, target, size);
        });
        EXPECT_NE(printed, draw([](QPainter&, const QRectF&) {})) << name << " draws nothing";
        EXPECT_EQ(screen, printed) << name;
    }
}
