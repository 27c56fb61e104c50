// The seam itself: Qt message boxes with F1 help, filters, the help file and its
// topics, the PDF surface, and the scripted platform's refusal of unexpected dialogs.
#include "ui/platform/help_viewer.h"
#include "ui/platform/printer_surface.h"
#include "ui/platform/qt_platform.h"
#include "ui/shell/screen_help_topics.h"
#include "ui/support/scripted_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::test;

namespace {

const QString kHelpFile = QStringLiteral(VEXA_TEST_DATA_DIR "/../../help/vexa.hlp");

TEST(QtFilter, BarFormBecomesQtFilters)
{
    EXPECT_EQ(qtFilter("Data File (*.dat)|*.dat"), "Data File (*.dat)");
    EXPECT_EQ(qtFilter("All Files (*.*) | *.*| Data Files (*.dat) | *.dat"),
              "All Files (*.*);;Data Files (*.dat)");
    EXPECT_EQ(qtFilter("Pictures|*.bmp"), "Pictures (*.bmp)");
}

// A Qt platform whose help requests are recorded instead of shown.
class RecordingQtPlatform : public QtPlatform
{
  public:
    RecordingQtPlatform() : QtPlatform(kHelpFile) {}
    void showHelpTopic(int topic) override { topics.push_back(topic); }
    std::vector<int> topics;
};

TEST(QtMessageBox, F1ShowsTheTopicAndTheButtonPressedIsReturned)
{
    RecordingQtPlatform platform;
    QString shownTitle, shownText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        shownTitle = box->windowTitle();
        shownText = box->text();
        QTest::keyClick(box, Qt::Key_F1);
        EXPECT_TRUE(box->isVisible()) << "F1 keeps the box open";
        box->button(QMessageBox::No)->click();
    });
    const MessageButton pressed =
        platform.message({"Close", "Do you wish to close this file?", MessageIcon::Question,
                          MessageButtons::YesNo, 58});
    EXPECT_EQ(pressed, MessageButton::No);
    EXPECT_EQ(shownTitle, "Close");
    EXPECT_EQ(shownText, "Do you wish to close this file?");
    EXPECT_EQ(platform.topics, std::vector<int>{58});
}

TEST(QtMessageBox, BelongsToItsAskerAndWithoutAnIconHasNoIndent)
{
    RecordingQtPlatform platform;
    QWidget asker;
    asker.show();
    QWidget* parent = nullptr;
    int textLeft = -1, marginLeft = -1;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        parent = box->parentWidget();
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_TRUE(label);
        box->layout()->activate();
        textLeft = label->geometry().left();
        marginLeft = box->layout()->contentsMargins().left();
        box->button(QMessageBox::Ok)->click();
    });
    MessageRequest about{"VEXA", "VEXA Version 4.0 for Win95/98/NT\nDeveloped May, 1999",
                         MessageIcon::None, MessageButtons::Ok, 0};
    about.asker = &asker;
    EXPECT_EQ(platform.message(about), MessageButton::Ok);
    EXPECT_EQ(parent, &asker);
    EXPECT_GE(marginLeft, 0);
    // An icon's room is 15 pixels besides the layout's spacing; only the spacing is left.
    EXPECT_LT(textLeft, marginLeft + 8) << "the text stands where an icon would";
}

TEST(QtFileDialog, TheOpenDialogTakesANameThatDoesNotExist)
{
    // The open command answers such a name with its own "File Not Found" box.
    RecordingQtPlatform platform;
    QTemporaryDir dir;
    const QString missing = dir.filePath("NOSUCH.DAT");
    QWidget asker;
    asker.show();
    QWidget* parent = nullptr;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->objectName(), "cdOpen");
        parent = dialog->parentWidget();
        dialog->selectFile(missing);
        static_cast<QDialog*>(dialog)->accept();
        // A dialog that refused the name would still be open.
        if (dialog->isVisible())
            dialog->reject();
    });
    FileDialogRequest open{"Open Existing File", "All Files (*.*) | *.*", "*.dat", ""};
    open.asker = &asker;
    EXPECT_EQ(platform.openFileDialog(open), missing);
    EXPECT_EQ(parent, &asker);
}

// Every topic number that a message of the program names.
const int kMessageTopics[] = {10,  20,  30,  40,  44,  50,  58,  60,  70,  80,  100, 105, 110, 115,
                              120, 125, 130, 135, 140, 145, 150, 155, 160, 165, 170, 175, 180, 185,
                              190, 195, 200, 205, 210, 215, 220, 225, 230, 235, 250, 260};

TEST(HelpFile, HasAUsefulTopicForEveryMessageAndAContentsLink)
{
    QFile file(kHelpFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << kHelpFile.toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    const auto topics = parseHelpTopics(html);
    for (int number : kMessageTopics) {
        SCOPED_TRACE(number);
        auto it = std::find_if(topics.begin(), topics.end(),
                               [&](const HelpTopic& t) { return t.number == number; });
        ASSERT_NE(it, topics.end());
        EXPECT_FALSE(it->title.isEmpty());
        EXPECT_GE(it->text.split(' ').size(), 20) << "a topic explains what to do";
        EXPECT_TRUE(html.contains(QString("href=\"#topic%1\"").arg(number)))
            << "listed in the contents";
    }
}

TEST(HelpFile, HasATopicForEveryScreen)
{
    QFile file(kHelpFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << kHelpFile.toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    const auto topics = parseHelpTopics(html);
    for (int number : screenHelp::all) {
        SCOPED_TRACE(number);
        auto it = std::find_if(topics.begin(), topics.end(),
                               [&](const HelpTopic& t) { return t.number == number; });
        ASSERT_NE(it, topics.end());
        EXPECT_GE(it->text.split(' ').size(), 40) << "a screen's topic says what it is for";
        EXPECT_TRUE(html.contains(QString("href=\"#topic%1\"").arg(number)));
    }
}

TEST(HelpViewer, EscapeClosesIt)
{
    HelpViewer viewer(kHelpFile);
    viewer.showTopic(315);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QApplication::setActiveWindow(&viewer);
    EXPECT_EQ(viewer.shownTopic(), 315);
    QTest::keyClick(viewer.browser(), Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
}

TEST(HelpViewer, LoadsTheFileAndSearchFindsTopicsByAPartialWord)
{
    HelpViewer viewer(kHelpFile);
    ASSERT_TRUE(viewer.loaded());
    EXPECT_TRUE(viewer.browser()->toPlainText().contains("VEXA Help Topics"));
    HelpSearchDialog search(viewer.topics(), nullptr);
    auto* key = search.findChild<QLineEdit*>("txtSearchKey");
    auto* list = search.findChild<QListWidget*>("lstTopics");
    ASSERT_TRUE(key && list);
    const int all = list->count();
    QTest::keyClicks(key, "dens");
    EXPECT_LT(list->count(), all);
    QStringList titles;
    for (int i = 0; i < list->count(); ++i)
        titles << list->item(i)->text();
    EXPECT_TRUE(titles.contains("Rock Density")) << titles.join(", ").toStdString();
    list->setCurrentRow(titles.indexOf("Rock Density"));
    EXPECT_EQ(search.chosenTopic(), 215);

    // A topic is shown alone; its contents link goes back to the contents.
    viewer.showTopic(58);
    EXPECT_EQ(viewer.shownTopic(), 58);
    EXPECT_TRUE(viewer.browser()->toPlainText().trimmed().startsWith("Closing a file"))
        << viewer.browser()->toPlainText().left(40).toStdString();
    EXPECT_FALSE(viewer.browser()->toPlainText().contains("Disk Full"));
    viewer.showContents();
    EXPECT_EQ(viewer.shownTopic(), 0);
    EXPECT_TRUE(viewer.browser()->toPlainText().contains("Disk Full"));

    HelpViewer missing("/no/such/vexa.hlp");
    EXPECT_FALSE(missing.loaded());
    EXPECT_TRUE(missing.browser()->toPlainText().contains("Help is not available"));
}

TEST(PrinterSurface, DiscardLeavesNoDocumentAndEndWritesOne)
{
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.pdf");
    const QString dropped = dir.filePath("dropped.pdf");
    {
        QPrinterSurface surface(makePdfPrinter(kept));
        ASSERT_TRUE(surface.painter());
        surface.painter()->drawText(100, 100, "page one");
        surface.currentY = 500;
        EXPECT_TRUE(surface.newPage());
        EXPECT_EQ(surface.currentY, 0);
        EXPECT_EQ(surface.pageCount(), 2);
        EXPECT_TRUE(surface.end());
        EXPECT_FALSE(surface.painter());
    }
    EXPECT_TRUE(QFile::exists(kept));
    {
        QPrinterSurface surface(makePdfPrinter(dropped));
        surface.painter()->drawText(100, 100, "never printed");
        surface.discard();
        EXPECT_FALSE(surface.isActive());
    }
    EXPECT_FALSE(QFile::exists(dropped));
}

TEST(ScriptedPlatform, UnexpectedOrMismatchedDialogsFailTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPlatform p;
            EXPECT_EQ(p.message({"Error", "Surprise", MessageIcon::Exclamation,
                                 MessageButtons::YesNo, 100}),
                      MessageButton::No);
        },
        "unexpected message box \"Surprise\"");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPlatform p;
            p.answerMessage(MessageButton::Ok);
            EXPECT_FALSE(p.saveFileDialog({"Save File As...", "x|*.x", "x", ""}));
            // The answer stays for the message box it was meant for.
            EXPECT_EQ(p.message({}), MessageButton::Ok);
        },
        "the next answer is for a message box");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPlatform p;
            p.answerSave("/tmp/x.dat");
        },
        "never used");
}

TEST(ScriptedPlatform, AnswersInOrderAndRecordsEveryCall)
{
    ScriptedPlatform p;
    p.answerOpen("/d/A.DAT");
    p.answerMessage(MessageButton::Yes);
    p.cancelSave();
    int steps = 0;
    p.onNextCall([&](const PlatformCall& call) {
        EXPECT_EQ(call.kind, CallKind::OpenFile);
        ++steps;
    });
    EXPECT_EQ(p.openFileDialog({"Open Existing File", "a|*.*", "*.dat", ""}), "/d/A.DAT");
    EXPECT_TRUE(p.ask("Exit", "Do you wish to exit VEXA?"));
    EXPECT_FALSE(p.saveFileDialog({"Save File As...", "d|*.dat", "dat", "/d/A.DAT"}));
    p.showHelpTopic(58);
    p.setClipboardText("grid");
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(p.allAnswersUsed());
    ASSERT_EQ(p.calls().size(), 5u);
    EXPECT_EQ(p.calls()[3].kind, CallKind::HelpTopic);
    EXPECT_EQ(p.calls()[3].helpTopic, 58);
    EXPECT_EQ(p.clipboardText(), "grid");
    EXPECT_EQ(p.saveDialogs()[0].proposedName, "/d/A.DAT");
    EXPECT_EQ(p.lastMessage().title, "Exit");
}

} // namespace
