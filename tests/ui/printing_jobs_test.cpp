// The print buttons' calls: each runs the print frame with its progress text and page,
// all copies in one document; Cancel prints nothing and shows no progress window.
#include "support/scripted_platform.h"

#include "ui/printing/print_job.h"
#include "ui/printing/print_jobs.h"
#include "ui/shell/session.h"
#include "ui/support/find_control.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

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

struct JobCase
{
    const char* name;
    QString progressText;
    QString title;
    std::function<bool(Session&)> run;
};

std::vector<JobCase> jobCases()
{
    const QString path = "/slopes/ridge.dat";
    AnalysisPointPageTexts data;
    data.filePath = path;
    data.analysisPoint = "Analysis Point 1: X =  250, Y =  118";
    NoDataPageTexts none{path, "Analysis Point 2: X =  400, Y =  30",
                         "Spherical Rock:  1-ft dia., 86-lb", "(NO ROCKS PAST ANALYSIS POINT 2)",
                         ""};
    StatisticsPageTexts stats;
    stats.filePath = path;
    CellEndTableTexts cells{path,
                            "Velocity Units: ft/sec",
                            "Bounce Height Units: ft",
                            {{{"1", "12", "10", "1.5", "3", "1"}, 240}}};
    RocksStoppedTableTexts stops{path, {{{"0 To 10 ft", " 4"}, 240}}};
    SimulationSpecificationsTexts specs;
    specs.filePath = path;
    specs.lines = {"Rock Shape:  Spherical"};
    InputFileTexts input;
    input.filePath = path;
    return {
        {"data", "Printing Analysis Point Data", "VEXA Analysis Point Data - " + path,
         [=](Session& s) { return printAnalysisPointDataJob(s, data); }},
        {"nodata", "Printing Analysis Point Data", "VEXA Analysis Point Data - " + path,
         [=](Session& s) { return printNoDataPageJob(s, none); }},
        {"stats", "Printing A.P. Statistical Analysis",
         "VEXA Analysis Point Statistical Analysis - " + path,
         [=](Session& s) { return printStatisticsPageJob(s, stats); }},
        {"cellend", "Printing Cell End Data", "VEXA Data Collected at End of Each Cell - " + path,
         [=](Session& s) { return printCellEndTableJob(s, cells); }},
        {"stopped", "Printing Rocks Stopped Data", "VEXA Rocks Stopped Data - " + path,
         [=](Session& s) { return printRocksStoppedTableJob(s, stops); }},
        {"specs", "Printing Simulation Specifications",
         "VEXA Simulation Specifications: Used with " + path,
         [=](Session& s) { return printSimulationSpecificationsJob(s, specs); }},
        {"input", "Printing Input File", "VEXA Input File - " + path,
         [=](Session& s) { return printInputFileJob(s, input); }},
    };
}

} // namespace

TEST(PrintButtons, EachPrintsItsPageWithItsProgressText)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    for (const JobCase& c : jobCases()) {
        ScriptedPlatform platform;
        Session session(platform);
        const QString pdf = dir.filePath(QString(c.name) + ".pdf");
        platform.answerPrint(2, pdf);
        ASSERT_TRUE(c.run(session)) << c.name;
        PrintProgressWindow& progress = printerWindow(session);
        EXPECT_EQ(control<QLabel>(progress, "lblPrinting")->text(), c.progressText) << c.name;
        EXPECT_EQ(control<QLabel>(progress, "lblCopy")->text(), "2 Copies") << c.name;
        EXPECT_FALSE(progress.isVisible()) << c.name;
        const QString text = pdfText(pdf).simplified();
        EXPECT_EQ(text.count(c.title), 2) << c.name << ": " << text.toStdString();
    }
}

TEST(PrintButtons, CopiesTextThroughoutAndEveryCellReadOncePerCopy)
{
    ScriptedPlatform platform;
    Session session(platform);
    QTemporaryDir dir;
    platform.answerPrint(3, dir.filePath("input.pdf"));
    InputFileTexts input;
    input.filePath = "/slopes/ridge.dat";
    input.cellCount = 4;
    std::vector<int> reads;
    QStringList copiesSeen;
    input.cellRow = [&](int c) {
        reads.push_back(c);
        PrintProgressWindow& progress = printerWindow(session);
        copiesSeen << (progress.isVisible() ? control<QLabel>(progress, "lblCopy")->text()
                                            : "hidden");
        return QStringList{"1", ".8", ".3", "0", "100", "50", "80"};
    };
    ASSERT_TRUE(printInputFileJob(session, input));
    EXPECT_EQ(reads, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}));
    EXPECT_EQ(copiesSeen, QStringList(12, "3 Copies"));
    EXPECT_EQ(control<QLabel>(printerWindow(session), "lblPrinting")->text(),
              "Printing Input File");
}

TEST(PrintButtons, CancelPrintsNothingAndShowsNoProgressWindow)
{
    ScriptedPlatform platform;
    Session session(platform);
    platform.cancelPrint();
    CellEndTableTexts cells{"/slopes/ridge.dat", "", "", {}};
    EXPECT_FALSE(printCellEndTableJob(session, cells));
    EXPECT_EQ(platform.printDialogCount(), 1);
    EXPECT_EQ(session.screens().existing<PrintProgressWindow>(), nullptr);
}
