// runPrintJob: the print dialog, the progress window and the copy loop, printing to PDF.
#include "ui/platform/printer_surface.h"
#include "ui/printing/print_destination.h"
#include "ui/printing/print_job.h"
#include "ui/printing/print_jobs.h"
#include "ui/shell/session.h"
#include "ui/support/find_control.h"
#include "ui/support/scripted_platform.h"

#include "ui/platform/path_names.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::test;

namespace {

class PrintJobTest : public ::testing::Test
{
  protected:
    // One line of text per copy, continuing below the line before.
    PageBody body()
    {
        return [this](PrinterSurface& surface) {
            QPainter* p = surface.painter();
            ASSERT_TRUE(p);
            PrintProgressWindow* progress = session.screens().existing<PrintProgressWindow>();
            ASSERT_TRUE(progress);
            seen << control<QLabel>(progress, "lblPrinting")->text() + "/" +
                        control<QLabel>(progress, "lblCopy")->text() + "/" +
                        (progress->isVisible() ? "shown" : "hidden");
            p->setFont(QFont("Liberation Sans", 12));
            surface.currentY += p->fontMetrics().height();
            p->drawText(QPointF(200, 300 + surface.currentY),
                        QString("copy line %1").arg(seen.size()));
            if (afterCopy)
                afterCopy();
        };
    }
    QString pdfText(const QString& path)
    {
        const QString tool = QStandardPaths::findExecutable("pdftotext");
        if (tool.isEmpty())
            return {};
        QProcess p;
        p.start(tool, {path, "-"});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QTemporaryDir dir;
    ScriptedPlatform platform;
    Session session{platform};
    QStringList seen;
    std::function<void()> afterCopy;
};

TEST_F(PrintJobTest, CopiesText)
{
    EXPECT_EQ(copiesText(1), "1 Copy");
    EXPECT_EQ(copiesText(2), "2 Copies");
    EXPECT_EQ(copiesText(3), "3 Copies");
}

TEST_F(PrintJobTest, OneCopy)
{
    const QString pdf = dir.filePath("one.pdf");
    platform.answerPrint(1, pdf);
    EXPECT_TRUE(runPrintJob(session, "Printing Input File", body(), "input-file"));
    EXPECT_EQ(seen, QStringList{"Printing Input File/1 Copy/shown"});
    auto* progress = session.screens().existing<PrintProgressWindow>();
    ASSERT_TRUE(progress);
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(progress->windowTitle(), "Printer");
    EXPECT_EQ(progress->size(), QSize(234, 138));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(PrintJobTest, ThreeCopiesInOneDocumentWithoutPageBreaks)
{
    const QString pdf = dir.filePath("three.pdf");
    platform.answerPrint(3, pdf);
    EXPECT_TRUE(runPrintJob(session, "Printing Cell End Data", body(), "input-file"));
    EXPECT_EQ(seen, QStringList(3, "Printing Cell End Data/3 Copies/shown"));
    EXPECT_EQ(platform.lastPrintSurface()->pageCount(), 1);
    const QString text = pdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed to read the PDF";
    EXPECT_TRUE(text.contains("copy line 1"));
    EXPECT_TRUE(text.contains("copy line 3"));
    EXPECT_EQ(text.count('\f'), 1) << "one page";
}

TEST_F(PrintJobTest, CancelledDialogPrintsNothingAndShowsNoProgressWindow)
{
    platform.cancelPrint();
    EXPECT_FALSE(runPrintJob(session, "Printing Input File", body(), "input-file"));
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(session.screens().existing<PrintProgressWindow>(), nullptr);
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(PrintJobTest, CancelOnTheProgressWindowDiscardsTheDocument)
{
    const QString pdf = dir.filePath("cancelled.pdf");
    platform.answerPrint(3, pdf);
    afterCopy = [this] {
        auto* progress = session.screens().existing<PrintProgressWindow>();
        QTest::mouseClick(control<QPushButton>(progress, "cmdCancel"), Qt::LeftButton);
    };
    EXPECT_FALSE(runPrintJob(session, "Printing Input File", body(), "input-file"));
    EXPECT_EQ(seen.size(), 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(session.screens().existing<PrintProgressWindow>()->isVisible());
    EXPECT_TRUE(platform.messages().empty());

    // The next job starts afresh.
    seen.clear();
    afterCopy = nullptr;
    platform.answerPrint(2, pdf);
    EXPECT_TRUE(runPrintJob(session, "Printing Input File", body(), "input-file"));
    EXPECT_EQ(seen.size(), 2);
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(PrintJobTest, APrintButtonPressedDuringAJobDoesNothing)
{
    const QString pdf = dir.filePath("first.pdf");
    platform.answerPrint(2, pdf);
    bool nested = true;
    afterCopy = [&] {
        // No second print dialog (the scripted platform fails on one), no second copy loop.
        nested = runPrintJob(
            session, "Printing Input File", [](PrinterSurface&) { FAIL(); }, "input-file");
        EXPECT_TRUE(printJobRunning());
    };
    EXPECT_TRUE(runPrintJob(session, "Printing Cell End Data", body(), "input-file"));
    EXPECT_FALSE(nested);
    EXPECT_FALSE(printJobRunning());
    EXPECT_EQ(seen, QStringList(2, "Printing Cell End Data/2 Copies/shown"));
    EXPECT_EQ(platform.printDialogCount(), 1);
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(PrintJobTest, ResetClosesTheProgressWindow)
{
    PrintProgressWindow& progress = printerWindow(session);
    progress.showJob("Printing Velocity Graph", 1);
    ASSERT_TRUE(progress.isVisible());
    session.reset();
    EXPECT_FALSE(progress.isVisible());
}

} // namespace

namespace {

TEST(PrintDestination, TheProposedFileIsTheInputStemAndThePageInTheInputsFolder)
{
    QTemporaryDir dir;
    const QString input = dir.filePath("road_cut.dat");
    struct Case
    {
        QString input, page, folder, expected;
    };
    const Case cases[] = {
        {input, "analysis-point-1", "", dir.filePath("road_cut-analysis-point-1.pdf")},
        // The folder of the last print to a file wins over the input's.
        {input, "cell-end-data", "/tmp", "/tmp/road_cut-cell-end-data.pdf"},
        // A results file from another system names a folder that is not here.
        {"C:\\SLOPES\\ROAD1.DAT", "rocks-stopped", "",
         QDir::current().filePath("ROAD1-rocks-stopped.pdf")},
        {"", "input-file", "", QDir::current().filePath("vexa-input-file.pdf")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(proposedPrintFile(c.input, c.page, c.folder), c.expected)
            << c.input.toStdString();
    EXPECT_EQ(printPageName("Analysis Point 1 Velocity Distribution"),
              "analysis-point-1-velocity-distribution");
}

TEST_F(PrintJobTest, APrintToAFileProposesItsNameRemembersTheFolderAndAsksBeforeReplacing)
{
    session.project.currentPath = dir.filePath("road_cut.dat").toStdString();
    platform.answerPrintToProposedFile(1);
    EXPECT_TRUE(runPrintJob(session, "Printing Analysis Point Data", body(), "analysis-point-1"));
    const QString first = dir.filePath("road_cut-analysis-point-1.pdf");
    ASSERT_EQ(platform.printDialogs().size(), 1u);
    EXPECT_EQ(platform.printDialogs()[0].proposedFile, first);
    ASSERT_TRUE(QFile::exists(first));
    EXPECT_TRUE(platform.messages().empty());

    // A file chosen in another folder: that folder is proposed next time.
    QTemporaryDir other;
    const QString elsewhere = other.filePath("mine.pdf");
    platform.answerPrintToFile(1, elsewhere);
    EXPECT_TRUE(runPrintJob(session, "Printing Cell End Data", body(), "cell-end-data"));
    EXPECT_TRUE(QFile::exists(elsewhere));
    platform.cancelPrint();
    EXPECT_FALSE(runPrintJob(session, "Printing Cell End Data", body(), "cell-end-data"));
    EXPECT_EQ(platform.printDialogs().back().proposedFile,
              other.filePath("road_cut-cell-end-data.pdf"));

    // The same page again: No keeps the file and shows the dialog again, Yes replaces it.
    platform.clearCalls();
    const qint64 sizeBefore = QFileInfo(elsewhere).size();
    platform.answerPrintToFile(2, elsewhere);
    platform.answerMessage(MessageButton::No);
    platform.cancelPrint();
    EXPECT_FALSE(runPrintJob(session, "Printing Cell End Data", body(), "cell-end-data"));
    ASSERT_EQ(platform.messages().size(), 1u);
    const MessageRequest replace = platform.messages()[0];
    EXPECT_EQ(replace.title, "Warning");
    EXPECT_EQ(replace.text, elsewhere + "\nThis file already exists.\nDo you wish to replace it?");
    EXPECT_EQ(replace.icon, MessageIcon::Exclamation);
    EXPECT_EQ(replace.buttons, MessageButtons::YesNo);
    EXPECT_EQ(QFileInfo(elsewhere).size(), sizeBefore);

    platform.answerPrintToFile(2, elsewhere);
    platform.answerMessage(MessageButton::Yes);
    EXPECT_TRUE(runPrintJob(session, "Printing Cell End Data", body(), "cell-end-data"));
    EXPECT_EQ(seen.size(), 4); // one copy, one copy, then two
    EXPECT_NE(QFileInfo(elsewhere).size(), sizeBefore);
}

} // namespace

namespace {

TEST(PrintDestination, APointPageProposesItsPointNumber)
{
    ScriptedPlatform platform;
    Session session{platform};
    session.project.currentPath = "/slopes/road_cut.dat";
    AnalysisPointPageTexts texts;
    texts.analysisPoint = "Analysis Point 2: X =  150, Y =  90";
    platform.cancelPrint();
    platform.cancelPrint();
    EXPECT_FALSE(printAnalysisPointDataJob(session, texts));
    StatisticsPageTexts statistics;
    statistics.analysisPoint = texts.analysisPoint;
    EXPECT_FALSE(printStatisticsPageJob(session, statistics));
    ASSERT_EQ(platform.printDialogs().size(), 2u);
    EXPECT_TRUE(platform.printDialogs()[0].proposedFile.endsWith("/road_cut-analysis-point-2.pdf"));
    EXPECT_TRUE(
        platform.printDialogs()[1].proposedFile.endsWith("/road_cut-statistics-point-2.pdf"));
}

} // namespace

namespace {

struct Target
{
    bool made = false;
    mode_t kind = 0; // what must stand there afterwards: S_IFIFO, S_IFCHR, S_IFREG
};

// A character device of our own (as /dev/null) where we may make one, else /dev/null.
QString characterDevice(const QTemporaryDir& dir)
{
    const QString node = dir.filePath("null-device");
    if (::mknod(pathBytes(node).c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return node;
    return "/dev/null";
}

mode_t kindAt(const QString& path)
{
    struct stat info;
    return ::stat(pathBytes(path).c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

QStringList temporaryFiles(const QString& folder)
{
    return QDir(folder).entryList({".*.tmp-*"}, QDir::Files | QDir::Hidden | QDir::System);
}

// A print to a file that is no regular file, or that the disk will not take, ends with
// the save error, in the dialog's own time (nothing blocks), and leaves what stands at
// the name as it was.
TEST_F(PrintJobTest, APrintToAFileThatCannotBeSavedGivesTheSaveErrorAndKeepsWhatIsThere)
{
    const QString fifo = dir.filePath("pipe.pdf");
    ASSERT_EQ(::mkfifo(pathBytes(fifo).c_str(), 0644), 0);
    const QString device = characterDevice(dir);
    const QString link = dir.filePath("link-to-device.pdf");
    ASSERT_TRUE(QFile::link(device, link));
    const QString old = dir.filePath("old.pdf");
    const QByteArray oldBytes = "the old report, kept";
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(oldBytes);
    }
    const struct
    {
        QString path;
        mode_t kind;
        rlim_t sizeLimit;
    } cases[] = {
        {fifo, S_IFIFO, RLIM_INFINITY},
        {device, S_IFCHR, RLIM_INFINITY},
        {link, S_IFCHR, RLIM_INFINITY},
        {old, S_IFREG, 4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        platform.clearCalls();
        platform.answerPrintToFile(1, c.path);
        platform.answerMessage(MessageButton::Yes); // the name exists: replace it
        platform.answerMessage(MessageButton::Ok);  // the save error
        struct rlimit saved = {};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        const struct rlimit limit = {c.sizeLimit, saved.rlim_max};
        // As the desktop program does, so that the write fails instead of the program.
        const auto disposition = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool printed = runPrintJob(session, "Printing Input File", body(), "input-file");
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, disposition);
        EXPECT_FALSE(printed);
        const std::vector<MessageRequest> shown = platform.messages();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].title, "Save Error");
        EXPECT_EQ(shown[1].text, "Cannot Proceed");
        EXPECT_EQ(shown[1].icon, MessageIcon::Exclamation);
        EXPECT_EQ(kindAt(c.path), c.kind);
        EXPECT_TRUE(temporaryFiles(dir.path()).isEmpty())
            << temporaryFiles(dir.path()).join(",").toStdString();
    }
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), oldBytes);
}

TEST_F(PrintJobTest, CancelWhilePrintingToADeviceLeavesTheDeviceAndTheLink)
{
    const QString device = characterDevice(dir);
    const QString link = dir.filePath("link-to-device.pdf");
    ASSERT_TRUE(QFile::link(device, link));
    for (const QString& path : {link, device}) {
        SCOPED_TRACE(path.toStdString());
        platform.answerPrintToFile(2, path);
        platform.answerMessage(MessageButton::Yes); // the name exists: replace it
        afterCopy = [this] {
            QTest::mouseClick(control<QPushButton>(
                                  session.screens().existing<PrintProgressWindow>(), "cmdCancel"),
                              Qt::LeftButton);
        };
        EXPECT_FALSE(runPrintJob(session, "Printing Input File", body(), "input-file"));
        EXPECT_EQ(kindAt(device), mode_t{S_IFCHR});
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

// The proposed name is the input's own, in the input's folder, whatever its script.
TEST_F(PrintJobTest, APrintToAFileOfANonAsciiInputIsProposedAndSavedInItsFolder)
{
    for (const QString& name :
         {QString::fromUtf8("склон"), QString::fromUtf8("Böschung"), QString::fromUtf8("斜面")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(QDir(dir.path()).mkpath(name));
        const QString folder = dir.filePath(name);
        session.project.currentPath = pathBytes(folder + "/" + name + ".dat");
        session.printFolder.clear();
        platform.clearCalls();
        platform.answerPrintToProposedFile(1);
        EXPECT_TRUE(runPrintJob(session, "Printing Analysis Point Data", body(), "analysis-point-1"));
        const QString expected = folder + "/" + name + "-analysis-point-1.pdf";
        ASSERT_EQ(platform.printDialogs().size(), 1u);
        EXPECT_EQ(platform.printDialogs()[0].proposedFile, expected);
        EXPECT_TRUE(QFileInfo(expected).isFile());
        EXPECT_FALSE(pdfText(expected).isEmpty());
    }
}

} // namespace
