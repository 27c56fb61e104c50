// The print buttons of the preview's cell grid and of the dimensions screen, pressed on
// real screens: the printed page holds what the screens show.
#include "preview_fixture.h"
#include "ui/support/find_control.h"

#include "ui/install_printing.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

using namespace vexa;
using namespace vexa::test;

namespace {

QString pdfText(const QString& path)
{
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool hasLine(const QString& text, const QString& line)
{
    for (const QString& l : text.split('\n'))
        if (l.simplified() == line.simplified())
            return true;
    return false;
}

class PrintingScreensTest : public RunScreensTest
{
  protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        installPrinting(session);
    }
};

} // namespace

TEST_F(PrintingScreensTest, PrintInputFileReadsTheGridThroughTheEditBox)
{
    PreviewHeaderScreen* a = open(writeSlope("sixty.dat", 60));
    ASSERT_NE(a, nullptr);
    control<QPushButton>(a, "cmdContinue")->click();
    CellGridScreen* b = partB();
    ASSERT_NE(b, nullptr);
    // An edit still in the box: cell 7's normal coefficient.
    b->moveToCell(3, 6);
    control<QLineEdit>(b, "txtGridder")->setText(".45");

    const QString pdf = QString(VEXA_BINARY_DIR) + "/printing_pdfs/screens_input_file.pdf";
    QDir().mkpath(QFileInfo(pdf).path());
    platform.answerPrint(1, pdf);
    control<QPushButton>(b, "cmdPrint")->click();
    ASSERT_EQ(platform.printDialogCount(), 1);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(hasLine(text, "Units of Measure: U.S.")) << text.toStdString();
    EXPECT_TRUE(hasLine(text, "Total Number of Cells: 60"));
    EXPECT_TRUE(hasLine(text, "Analysis Point X-Coordinate 1: 5"));
    EXPECT_TRUE(hasLine(text, "Remarks: test slope"));
    EXPECT_TRUE(hasLine(text, "1 1 .8 .3 0 200 10 190"));
    EXPECT_TRUE(hasLine(text, "7 1 .8 .45 60 140 70 130"));
    EXPECT_TRUE(hasLine(text, "60 1 .8 .3 590 -390 600 -400"));
    for (int c = 1; c <= 60; ++c)
        EXPECT_EQ(text.count(QRegularExpression(QString("\\n *%1 +1 ").arg(c))), 1) << c;
    EXPECT_EQ(b->gridText(3, 6), ".45");
}

TEST_F(PrintingScreensTest, PrintSimulationSpecificationsShowsTheEnteredFields)
{
    openToRockScreen(writeSlope("five.dat", 5));
    RockSpecificationsScreen* rock = rockScreen();
    control<QLineEdit>(rock, "txtNumberOfRocks")->setText("250");
    control<QComboBox>(rock, "cboShape")->setEditText("Cylindrical");
    control<QPushButton>(rock, "cmdContinue")->click();
    DimensionsScreen* dims = dimensions();
    ASSERT_NE(dims, nullptr);
    control<QLineEdit>(dims, "txtDiameter")->setText("1.5");
    control<QLineEdit>(dims, "txtLength")->setText("3");

    const QString pdf = dir.filePath("specs.pdf");
    platform.answerPrint(1, pdf);
    control<QPushButton>(dims, "cmdPrint")->click();
    ASSERT_EQ(platform.printDialogCount(), 1);
    const QString text = pdfText(pdf);
    const QStringList expected{"Total Number of Rocks Simulated: 250",
                               "Starting Velocity in X-Direction: 1 ft/sec",
                               "Starting Velocity in Y-Direction: -1 ft/sec",
                               "Starting Cell Number: 1",
                               "Ending Cell Number: 5",
                               "Rock Density: 165 lb/ft^3",
                               "Rock Shape: Cylindrical",
                               "Diameter: 1.5 ft",
                               "Length: 3 ft"};
    for (const QString& line : expected)
        EXPECT_TRUE(hasLine(text, line)) << line.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("Thickness"));
    EXPECT_TRUE(dims->isVisible());
}
