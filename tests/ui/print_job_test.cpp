// PrintJob: the print dialog, the progress window and the copy loop, printing to PDF.
#include "ui/platform/printer_surface.h"
#include "ui/printing/print_job.h"
#include "ui/shell/session.h"
#include "ui/support/scripted_platform.h"

#include <QFile>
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
            frmPrinter* progress = qobject_cast<frmPrinter*>(session.existingScreen("frmPrinter"));
            ASSERT_TRUE(progress);
            seen << progress->lblPrinting->text() + "/" + progress->lblCopy->text() + "/" +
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
    EXPECT_EQ(CopiesText(1), "1 Copy");
    EXPECT_EQ(CopiesText(2), "2 Copies");
    EXPECT_EQ(CopiesText(3), "3 Copies");
}

TEST_F(PrintJobTest, OneCopy)
{
    const QString pdf = dir.filePath("one.pdf");
    platform.answerPrint(1, pdf);
    EXPECT_TRUE(PrintJob(session, "Printing Input File", body(), "input-file"));
    EXPECT_EQ(seen, QStringList{"Printing Input File/1 Copy/shown"});
    auto* progress = qobject_cast<frmPrinter*>(session.existingScreen("frmPrinter"));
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
    EXPECT_TRUE(PrintJob(session, "Printing Cell End Data", body(), "input-file"));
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
    EXPECT_FALSE(PrintJob(session, "Printing Input File", body(), "input-file"));
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(session.existingScreen("frmPrinter"), nullptr);
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(PrintJobTest, CancelOnTheProgressWindowDiscardsTheDocument)
{
    const QString pdf = dir.filePath("cancelled.pdf");
    platform.answerPrint(3, pdf);
    afterCopy = [this] {
        auto* progress = qobject_cast<frmPrinter*>(session.existingScreen("frmPrinter"));
        QTest::mouseClick(progress->cmdCancel, Qt::LeftButton);
    };
    EXPECT_FALSE(PrintJob(session, "Printing Input File", body(), "input-file"));
    EXPECT_EQ(seen.size(), 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(session.existingScreen("frmPrinter")->isVisible());
    EXPECT_TRUE(platform.messages().empty());

    // The next job starts afresh.
    seen.clear();
    afterCopy = nullptr;
    platform.answerPrint(2, pdf);
    EXPECT_TRUE(PrintJob(session, "Printing Input File", body(), "input-file"));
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
        nested = PrintJob(
            session, "Printing Input File", [](PrinterSurface&) { FAIL(); }, "input-file");
        EXPECT_TRUE(printJobRunning());
    };
    EXPECT_TRUE(PrintJob(session, "Printing Cell End Data", body(), "input-file"));
    EXPECT_FALSE(nested);
    EXPECT_FALSE(printJobRunning());
    EXPECT_EQ(seen, QStringList(2, "Printing Cell End Data/2 Copies/shown"));
    EXPECT_EQ(platform.printDialogCount(), 1);
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(PrintJobTest, ResetClosesTheProgressWindow)
{
    frmPrinter& progress = printerWindow(session);
    progress.showJob("Printing Velocity Graph", 1);
    ASSERT_TRUE(progress.isVisible());
    session.reset();
    EXPECT_FALSE(progress.isVisible());
}

} // namespace
