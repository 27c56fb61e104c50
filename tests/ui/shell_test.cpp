// The shell: the open command's dispatch and errors, the close command with its save
// question, the reset, the close and exit confirmations and the save-as routine.
#include "io/input_file_reader.h"
#include "io/results_file.h"
#include "model/run_results.h"
#include "sim/project_cells.h"
#include "sim/random_source.h"
#include "sim/run_simulation.h"
#include "ui/shell/main_window.h"
#include "ui/shell/session.h"
#include "ui/support/find_control.h"
#include "ui/support/scripted_platform.h"

#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace vexa;
using namespace vexa::test;

namespace {

const QByteArray kWorkedCurrent = "\"U.S.\",2,25,\"\",\"\",100,110,\"Test slope\"\r\n"
                                  ".5,.9,.8,0,120,50,90\r\n"
                                  ".3,.85,.75,50,90,120,10\r\n";
const QByteArray kWorkedLegacy = "2,25,100,110\r\n"
                                 "1,.5,.9,.8,0,120,50,90\r\n"
                                 "2,.3,.85,.75,50,90,120,10\r\n"
                                 "\"U\"\r\n"
                                 "\"Test slope\"\r\n";

class ShellTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        session.setInputFileHandler([this] { ++inputShown; });
        session.setResultsFileHandler([this](const ResultsFilePageTexts& pages) {
            ++resultsShown;
            resultsCaption = QString::fromStdString(pages.firstPageCaption);
        });
        session.setBitmapHandler([this](const QImage& image) { bitmapSize = image.size(); });
        session.addResetHandler([this] { ++resets; });
        session.addCloseFileHandler([this] { ++closes; });
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    std::string path(const QString& name) { return dir.filePath(name).toStdString(); }

    QTemporaryDir dir;
    ScriptedPlatform platform;
    Session session{platform};
    int inputShown = 0;
    int resultsShown = 0;
    QString resultsCaption;
    QSize bitmapSize;
    int resets = 0;
    int closes = 0;
};

TEST_F(ShellTest, CurrentAndLegacyInputFilesOpenIntoThePreview)
{
    EXPECT_TRUE(session.openPath(write("SLOPE.DAT", kWorkedCurrent)));
    EXPECT_EQ(inputShown, 1);
    EXPECT_EQ(session.project.specifications.remarks, "Test slope");
    EXPECT_EQ(session.project.currentPath, path("SLOPE.DAT"));
    ASSERT_EQ(session.project.cellTexts.size(), 3u);
    EXPECT_EQ(session.project.cellTexts[1][ColEndX], "120");

    session.reset();
    // A folder with a dot: the extension is the last three characters, OPE, so the
    // legacy reader runs.
    ASSERT_TRUE(QDir(dir.path()).mkdir("DATA.OLD"));
    EXPECT_TRUE(session.openPath(write("DATA.OLD/SLOPE", kWorkedLegacy)));
    EXPECT_EQ(inputShown, 2);
    EXPECT_EQ(session.project.specifications.units, "U.S.");
    EXPECT_EQ(session.project.specifications.initialYTop, "110");
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(ShellTest, ResultsFileAndBitmapGoToTheirScreens)
{
    // A real run's results, written and opened again.
    SlopeProject project;
    ASSERT_TRUE(readCurrentInputFile(kWorkedCurrent.toStdString(), project).ok());
    sim::makeCellsFromTexts(project);
    project.currentPath = "C:\\SLOPES\\TEST.DAT";
    RunSettings settings;
    settings.numberOfRocks = 10;
    settings.startXVelocity = 1;
    settings.startYVelocity = -1;
    settings.rockDensity = 165;
    settings.shape = "Spherical";
    settings.diameter = 1;
    settings.startingCellNumber = 1;
    settings.endingCellNumber = 2;
    sim::Lcg24Random random;
    sim::RunObserver observer;
    RunResults results;
    ASSERT_EQ(sim::runSimulation(project, settings, observer, random, results).outcome,
              sim::RunOutcome::Completed);
    const std::string bytes = resultsFileBytes(results, project.currentPath, "Test slope");
    const QString vxa = write("RUN.VXA", QByteArray::fromStdString(bytes));

    EXPECT_TRUE(session.openPath(vxa));
    EXPECT_EQ(resultsShown, 1);
    ASSERT_TRUE(session.results);
    EXPECT_EQ(session.results->tally[1].count, results.tally[1].count);
    EXPECT_NEAR(session.results->tally[1].maxVelocity, results.tally[1].maxVelocity, 1e-9);
    // The results file names the input file of its run: that becomes the current path.
    EXPECT_EQ(session.project.currentPath, "C:\\SLOPES\\TEST.DAT");
    EXPECT_TRUE(resultsCaption.startsWith("Analysis Point 1 Data  -  C:\\SLOPES\\TEST.DAT"));

    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QString bmp = dir.filePath("VIEW.BMP");
    ASSERT_TRUE(image.save(bmp, "BMP"));
    EXPECT_TRUE(session.openPath(bmp));
    EXPECT_EQ(bitmapSize, QSize(40, 30));
    EXPECT_EQ(inputShown, 0);
    EXPECT_TRUE(platform.messages().empty());
}

struct OpenError
{
    const char* name;
    QString file;
    QByteArray bytes; // empty with write = false: the file does not exist
    bool write;
    QString message;
    QString title;
    int topic;
};

TEST_F(ShellTest, OpenErrorsAreReportedByTheOpenTable)
{
    const OpenError cases[] = {
        {"missing", "NONE.DAT", {}, false, "File Not Found", "File Error", 10},
        {"too many lines", "LONG.DAT",
         kWorkedCurrent + ".1,.1,.1,120,10,130,5\r\n.1,.1,.1,130,5,140,1\r\n", true,
         "There is an error in your file.\nReading stopped at line 5. Expected there: the end "
         "of the file, after the 2 cells the header gives.",
         "File Error", 70},
        {"empty dat",
         "EMPTY.DAT",
         {},
         true,
         "There is an error in your file.\nIt may have incompletely saved due to full disk.",
         "File Error",
         40},
        {"not a bitmap", "BAD.BMP", "not a picture", true,
         "Invalid bitmap file (may have incompletely saved due to full disk)", "File Error", 60},
        {"current layout under another extension", "SLOPE.TXT", kWorkedCurrent, true,
         "This file is not compatible with VEXA.\nReading stopped at line 2. Expected there: "
         "cell 1 as its number and seven numbers, separated by commas.",
         "File Error", 80},
        {"truncated results", "CUT.VXA", "\"Output File From Vexaland\"\r\n", true, "",
         "File Error", 0},
    };
    for (const OpenError& c : cases) {
        SCOPED_TRACE(c.name);
        session.reset();
        platform.clearCalls();
        inputShown = 0;
        const QString file = c.write ? write(c.file, c.bytes) : dir.filePath(c.file);
        platform.answerMessage(MessageButton::Ok);
        EXPECT_FALSE(session.openPath(file));
        const MessageRequest m = platform.lastMessage();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(m.text, c.message);
            EXPECT_EQ(m.helpTopic, c.topic);
        }
        EXPECT_EQ(m.title, c.title);
        EXPECT_EQ(m.icon, MessageIcon::Exclamation);
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
        // A file that failed to read shows no screen, half filled or otherwise.
        EXPECT_EQ(inputShown, 0);
        EXPECT_EQ(resultsShown, 0);
        EXPECT_FALSE(session.results);
    }
}

// A file cut short, or one that is no input file at all, is refused with the line where
// reading stopped and what was expected there; nothing of it stays in the project.
TEST_F(ShellTest, AFileThatFailsToReadSaysWhereAndKeepsNothing)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    const QByteArray cutCell = kWorkedCurrent.left(kWorkedCurrent.indexOf(",120,10"));
    const Case cases[] = {
        {"cut in a cell line", cutCell,
         "There is an error in your file.\nReading stopped at line 3. Expected there: cell 2 as "
         "seven numbers separated by commas."},
        {"cut in the header", "\"U.S.\",2,25",
         "There is an error in your file.\nReading stopped at line 1. Expected there: analysis "
         "point X-coordinate 1, then a comma."},
        {"cut in the remarks", "\"U.S.\",2,25,\"\",\"\",100,110,",
         "There is an error in your file.\nReading stopped at line 1. Expected there: the remarks "
         "in double quotes."},
        {"binary", QByteArray("\xb1U\xd8\x00\x13\xff,\x01\r\n\x7f\x80", 12),
         "This file is not compatible with VEXA.\nReading stopped at line 1. Expected there: the "
         "number of cells, analysis point 1 and the starting zone's Y-base and Y-top, separated "
         "by commas."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.reset();
        platform.clearCalls();
        inputShown = 0;
        platform.answerMessage(MessageButton::Ok);
        const QString file = write("CUT.DAT", c.bytes);
        EXPECT_FALSE(session.openPath(file));
        EXPECT_EQ(platform.lastMessage().text, c.message);
        EXPECT_EQ(platform.lastMessage().title, "File Error");
        EXPECT_EQ(inputShown, 0);
        EXPECT_TRUE(session.project.specifications.units.empty());
        EXPECT_TRUE(session.project.cellTexts.empty());
        EXPECT_EQ(session.project.currentPath, file.toStdString());
    }
}

TEST_F(ShellTest, ClosingAnUnchangedFileAsksOnlyTheCloseQuestion)
{
    session.openPath(write("SLOPE.DAT", kWorkedCurrent));
    platform.answerMessage(MessageButton::Yes);
    EXPECT_TRUE(session.confirmClose(Session::CloseTrigger::CloseBox));
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.lastMessage().text, "Do you wish to close this file?");
    EXPECT_EQ(platform.lastMessage().title, "Close");
    EXPECT_EQ(platform.lastMessage().helpTopic, 58);
    EXPECT_EQ(session.fileState().closeReason(), FileState::CloseReason::CloseBox);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(closes, 1);
    // The reset empties the project but keeps the path for the next save.
    EXPECT_TRUE(session.project.cellTexts.empty());
    EXPECT_TRUE(session.project.specifications.units.empty());
    EXPECT_EQ(session.project.currentPath, path("SLOPE.DAT"));

    // With the close under way, no close box asks again.
    EXPECT_TRUE(session.confirmClose(Session::CloseTrigger::Escape));
    EXPECT_EQ(platform.messages().size(), 1u);
}

TEST_F(ShellTest, NoToTheCloseQuestionKeepsEverything)
{
    session.openPath(write("SLOPE.DAT", kWorkedCurrent));
    platform.answerMessage(MessageButton::No);
    EXPECT_FALSE(session.confirmClose(Session::CloseTrigger::Escape));
    EXPECT_EQ(session.fileState().closeReason(), FileState::CloseReason::None);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(session.project.cellTexts.size(), 3u);
}

TEST_F(ShellTest, ChangedFileIsSavedOnCloseAndACancelledSaveKeepsItOpen)
{
    session.openPath(write("SLOPE.DAT", kWorkedCurrent));
    session.project.fileModified = true;
    session.project.specifications.remarks = "Edited";
    // Preview part A's fields as shown reach the project before it is written.
    session.preview.header = session.project.specifications;
    session.project.specifications.remarks.clear();

    platform.answerMessage(MessageButton::Yes); // close this file?
    platform.answerMessage(MessageButton::Yes); // save?
    platform.cancelSave();
    EXPECT_FALSE(session.confirmClose(Session::CloseTrigger::CloseBox));
    const auto texts = platform.messageTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[1], "File May Have Changed. Do You Wish to Save?");
    EXPECT_EQ(platform.messages()[1].title, "Save Changes");
    EXPECT_EQ(platform.messages()[1].icon, MessageIcon::None);
    EXPECT_EQ(session.project.specifications.remarks, "Edited");
    EXPECT_TRUE(session.project.fileModified);
    // The next close box must ask again.
    EXPECT_EQ(session.fileState().closeReason(), FileState::CloseReason::None);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(session.project.cellTexts.size(), 3u);

    // A close button's close: a cancelled save calls it off.
    session.beginClose(FileState::CloseReason::Button);
    platform.answerMessage(MessageButton::Yes);
    platform.cancelSave();
    EXPECT_FALSE(session.closeFile());
    EXPECT_EQ(session.fileState().closeReason(), FileState::CloseReason::None);
    EXPECT_TRUE(session.project.fileModified);

    // Again, this time saving over the file (the save proposes the upper-case .DAT path).
    platform.clearCalls();
    platform.answerMessage(MessageButton::Yes);
    platform.answerSave(dir.filePath("SLOPE.DAT"));
    platform.answerMessage(MessageButton::Yes); // replace it
    EXPECT_TRUE(session.closeFile());
    ASSERT_EQ(platform.saveDialogs().size(), 1u);
    EXPECT_EQ(platform.saveDialogs()[0].proposedName, dir.filePath("SLOPE.DAT"));
    EXPECT_EQ(resets, 1);
    QFile saved(dir.filePath("SLOPE.DAT"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readLine().startsWith("\"U.S.\",2,25,\"\",\"\",100,110,\"Edited\""));
}

// A missing folder, or a name that is a device node or a FIFO (which the save must not
// turn into a regular file): the save error, and the file stays open with its changes.
// The save question comes only when a text differs from the file as read or last saved:
// a key typed and taken back (fileModified set, the texts as read) asks nothing.
TEST_F(ShellTest, TheSaveQuestionComesOnlyForTextsThatDiffer)
{
    struct Case
    {
        const char* name;
        std::function<void(SlopeProject&)> edit;
        bool asks;
    } cases[] = {
        {"taken back", [](SlopeProject&) {}, false},
        {"remarks", [](SlopeProject& p) { p.specifications.remarks = "Edited"; }, true},
        {"a cell", [](SlopeProject& p) { p.cellTexts[1][ColEndY] = "11"; }, true},
        {"edited and saved",
         [this](SlopeProject& p) {
             p.cellTexts[1][ColEndY] = "11";
             session.markInputSaved();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.clearCalls();
        session.openPath(write("SLOPE.DAT", kWorkedCurrent));
        session.project.fileModified = true;
        c.edit(session.project);
        if (c.asks)
            platform.answerMessage(MessageButton::No);
        EXPECT_TRUE(session.closeFile());
        EXPECT_EQ(platform.messageTexts().size(), c.asks ? 1 : 0);
        EXPECT_TRUE(platform.allAnswersUsed());
    }
}

TEST_F(ShellTest, AFailedSaveOnCloseReportsAndKeepsTheFileOpen)
{
    const struct
    {
        const char* name;
        const char* target;
        mode_t kind; // 0: nothing there
    } cases[] = {
        {"missing folder", "NO/SUCH/FOLDER/SLOPE.DAT", 0},
        {"device node", "NULL.DAT", S_IFCHR},
        {"FIFO", "PIPE.DAT", S_IFIFO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = path(c.target);
        if (c.kind == S_IFCHR) {
            ASSERT_EQ(::mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << "needs root";
        }
        if (c.kind == S_IFIFO) {
            ASSERT_EQ(::mkfifo(target.c_str(), 0666), 0);
        }
        session.openPath(write("SLOPE.DAT", kWorkedCurrent));
        session.project.specifications.remarks = "Edited";
        session.project.fileModified = true;
        platform.answerMessage(MessageButton::Yes);
        platform.answerSave(QString::fromStdString(target));
        if (c.kind != 0)
            platform.answerMessage(MessageButton::Yes); // replace it
        platform.answerMessage(MessageButton::Ok);
        EXPECT_FALSE(session.closeFile());
        EXPECT_EQ(platform.lastMessage().text, "Cannot Proceed");
        EXPECT_EQ(platform.lastMessage().title, "Save Error");
        EXPECT_EQ(platform.lastMessage().helpTopic, 190);
        EXPECT_TRUE(session.project.fileModified);
        EXPECT_EQ(resets, 0);
        EXPECT_EQ(session.project.cellTexts.size(), 3u);
        struct stat info;
        if (c.kind != 0) {
            ASSERT_EQ(::lstat(target.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & S_IFMT, c.kind) << "the save kept its kind";
        }
        session.project.fileModified = false;
        EXPECT_TRUE(session.closeFile());
        resets = 0;
    }
}

TEST_F(ShellTest, ResetKeepsCellTextsOnlyAfterReturningFromResults)
{
    session.openPath(write("SLOPE.DAT", kWorkedCurrent));
    session.results = std::make_shared<RunResults>();
    session.navigateBack();
    session.project.fileModified = true;
    bool shown = false;
    session.returnToPreview([&] {
        // The preview comes up after the reset, with no close question asked meanwhile.
        EXPECT_TRUE(session.fileState().closingWithoutQuestion());
        shown = true;
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(session.project.cellTexts.size(), 3u);
    EXPECT_EQ(session.project.currentPath, path("SLOPE.DAT"));
    EXPECT_TRUE(session.project.specifications.numberOfCells.empty());
    EXPECT_FALSE(session.results);
    EXPECT_FALSE(session.fileState().navigatedBack());
    EXPECT_FALSE(session.project.fileModified);
    EXPECT_FALSE(session.fileState().closingWithoutQuestion());
    // A later reset still keeps them; the close command forgets the return.
    session.reset();
    EXPECT_EQ(session.project.cellTexts.size(), 3u);
    EXPECT_TRUE(session.closeFile());
    session.openPath(write("SLOPE.DAT", kWorkedCurrent));
    session.reset();
    EXPECT_TRUE(session.project.cellTexts.empty());
}

namespace {
class SampleScreen : public QWidget
{
};
class OtherScreen : public QWidget
{
};
} // namespace

TEST_F(ShellTest, ScreensAreFoundByTypeMadeOnceAndMadeAfreshAfterBeingClosed)
{
    ScreenRegistry& screens = session.screens();
    int made = 0;
    screens.add<SampleScreen>([&made] {
        ++made;
        return new SampleScreen;
    });
    screens.add<OtherScreen>([] { return new OtherScreen; }, 1);
    EXPECT_TRUE(screens.has<SampleScreen>());
    EXPECT_FALSE(screens.has<OtherScreen>()) << "only key 1 has a factory";
    EXPECT_EQ(screens.existing<SampleScreen>(), nullptr);

    SampleScreen* first = &screens.get<SampleScreen>();
    EXPECT_EQ(&screens.get<SampleScreen>(), first);
    EXPECT_EQ(screens.existing<SampleScreen>(), first);
    EXPECT_EQ(made, 1);
    // A key tells apart screens of one type; other types are their own.
    OtherScreen* other = &screens.get<OtherScreen>(1);
    EXPECT_NE(static_cast<QWidget*>(other), static_cast<QWidget*>(first));
    EXPECT_EQ(screens.existing<OtherScreen>(1), other);

    // Closed: hidden at once, never handed out again, deleted once the event loop runs.
    QPointer<QWidget> closed = first;
    first->show();
    screens.close<SampleScreen>();
    EXPECT_FALSE(closed->isVisible());
    EXPECT_TRUE(ScreenRegistry::isClosed(closed));
    EXPECT_EQ(screens.existing<SampleScreen>(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_NE(&screens.get<SampleScreen>(), nullptr);
    EXPECT_EQ(made, 2);

    // Asked for again before the event loop ran: the closed one goes at once.
    QPointer<QWidget> second = screens.existing<SampleScreen>();
    screens.closeLater(second);
    SampleScreen* third = &screens.get<SampleScreen>();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(screens.existing<SampleScreen>(), third);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(screens.existing<OtherScreen>(1), other);
}

TEST_F(ShellTest, AFamilyIsToldWhenAnotherFamilysScreenIsMade)
{
    ScreenRegistry& screens = session.screens();
    std::vector<QWidget*> wired;
    screens.whenMade<SampleScreen>([&wired](SampleScreen& s) { wired.push_back(&s); });
    screens.add<SampleScreen>([] { return new SampleScreen; });
    SampleScreen& first = screens.get<SampleScreen>();
    screens.get<SampleScreen>();
    EXPECT_EQ(wired, (std::vector<QWidget*>{&first}));
    screens.close<SampleScreen>();
    SampleScreen& fresh = screens.get<SampleScreen>();
    EXPECT_EQ(wired, (std::vector<QWidget*>{&first, &fresh}));
}

TEST_F(ShellTest, SaveAsProposesTheCurrentNameAndAsksBeforeReplacing)
{
    // Proposal rule: the current path with the extension wanted, in its folder.
    const struct
    {
        const char* current;
        SaveFileKind kind;
        const char* proposed;
    } proposals[] = {{"/d/A.DAT", SaveFileKind::InputData, "/d/A.DAT"},
                     {"/d/a.dat", SaveFileKind::InputData, "/d/a.dat"},
                     {"/d/A.DAT", SaveFileKind::Results, "/d/A.vxa"},
                     {"", SaveFileKind::InputData, ""}};
    for (const auto& p : proposals) {
        session.project.currentPath = p.current;
        platform.clearCalls();
        platform.cancelSave();
        EXPECT_FALSE(session.saveAs(p.kind));
        ASSERT_EQ(platform.saveDialogs().size(), 1u);
        EXPECT_EQ(platform.saveDialogs()[0].proposedName, p.proposed) << p.current;
        EXPECT_EQ(session.project.currentPath, p.current);
    }

    // A new file: its path, no question, the current path unchanged.
    session.project.currentPath = "/d/IN.DAT";
    platform.clearCalls();
    platform.answerSave(dir.filePath("NEW.VXA"));
    EXPECT_EQ(session.saveAs(SaveFileKind::Results), dir.filePath("NEW.VXA"));
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(session.project.currentPath, "/d/IN.DAT");

    // An existing file: No opens the dialog again, Yes makes it current and retitles.
    const QString existing = write("OLD.VXA", "x");
    QStringList captions;
    QObject::connect(&session, &Session::resultPagesRetitled,
                     [&](const QString& data, const QString& stats) { captions << data << stats; });
    platform.clearCalls();
    platform.answerSave(existing);
    platform.answerMessage(MessageButton::No);
    platform.answerSave(existing);
    platform.answerMessage(MessageButton::Yes);
    EXPECT_EQ(session.saveAs(SaveFileKind::Results), existing);
    EXPECT_EQ(platform.saveDialogs().size(), 2u);
    ASSERT_EQ(platform.messages().size(), 2u);
    EXPECT_EQ(platform.messages()[0].text,
              existing + "\nThis file already exists.\nDo you wish to replace it?");
    EXPECT_EQ(platform.messages()[0].title, "Warning");
    EXPECT_EQ(platform.messages()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(platform.messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(session.project.currentPath, existing.toStdString());
    EXPECT_EQ(captions, (QStringList{"Analysis Point 1 Data  -  " + existing,
                                     "A.P. 1 Statistical Analysis  -  " + existing}));
}

class MainWindowTest : public ShellTest
{
  protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        window = std::make_unique<MainWindow>(session);
        window->show();
    }
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, ControlsAndTexts)
{
    EXPECT_EQ(window->windowTitle(), "VEXA 4.0 32-bit");
    EXPECT_EQ(control<QAction>(window.get(), "mnuFileNewInputFile")->text(), "&New Input File");
    EXPECT_EQ(control<QAction>(window.get(), "mnuFileNewInputFile")->shortcut(),
              QKeySequence("Ctrl+N"));
    EXPECT_EQ(control<QAction>(window.get(), "mnuFileOpen")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(control<QAction>(window.get(), "mnuFileExit")->text(), "E&xit");
    EXPECT_EQ(control<QWidget>(window.get(), "picToolBar")->height(), 41);
    EXPECT_EQ(control<QToolButton>(window.get(), "imgOpen")->geometry(), QRect(32, 8, 25, 25));
    EXPECT_EQ(control<QToolButton>(window.get(), "imgHelp")->geometry(), QRect(72, 8, 25, 25));

    platform.answerMessage(MessageButton::Ok);
    control<QAction>(window.get(), "mnuAbout")->trigger();
    EXPECT_EQ(platform.lastMessage().text, "VEXA Version 4.0 for Win95/98/NT\nDeveloped May, 1999");
    EXPECT_EQ(platform.lastMessage().title, "VEXA");
    EXPECT_EQ(platform.lastMessage().icon, MessageIcon::None);
}

TEST_F(MainWindowTest, HelpMenuAndF1ShowTheHelpFile)
{
    control<QAction>(window.get(), "mnuHelpVEXAHelpTopics")->trigger();
    control<QAction>(window.get(), "mnuHelpSearchForHelpOn")->trigger();
    QTest::mouseClick(control<QToolButton>(window.get(), "imgHelp"), Qt::LeftButton);
    QTest::keyClick(window.get(), Qt::Key_F1);
    std::vector<CallKind> kinds;
    for (const PlatformCall& c : platform.calls())
        kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<CallKind>{CallKind::HelpContents, CallKind::HelpSearch,
                                            CallKind::HelpContents, CallKind::HelpContents}));
}

TEST_F(MainWindowTest, StartUpPicturesFollowOneAnother)
{
    EXPECT_TRUE(control<QWidget>(window.get(), "picTitle")->isVisible());
    EXPECT_FALSE(control<QWidget>(window.get(), "picVersions")->isVisible());
    EXPECT_TRUE(control<QTimer>(window.get(), "Timer2")->isActive());
    EXPECT_EQ(control<QTimer>(window.get(), "Timer2")->interval(), 8000);
    // The picture is centred on the screen (1280 x 1024 here) above the toolbar's height.
    // top is counted from the client area under the menu bar, toolbar included.
    const QPoint picture =
        control<QWidget>(window.get(), "picTitle")->mapTo(window->centralWidget(), QPoint(0, 0));
    EXPECT_EQ(picture, QPoint((1280 - 522) / 2, (1024 - 347 - 41) / 2));

    QMetaObject::invokeMethod(control<QTimer>(window.get(), "Timer2"), "timeout");
    EXPECT_FALSE(control<QWidget>(window.get(), "picTitle")->isVisible());
    EXPECT_TRUE(control<QWidget>(window.get(), "picVersions")->isVisible());
    EXPECT_TRUE(control<QTimer>(window.get(), "Timer3")->isActive());
    QMetaObject::invokeMethod(control<QTimer>(window.get(), "Timer3"), "timeout");
    EXPECT_TRUE(control<QWidget>(window.get(), "picDisclaimer")->isVisible());
    QMetaObject::invokeMethod(control<QTimer>(window.get(), "Timer4"), "timeout");
    EXPECT_FALSE(control<QWidget>(window.get(), "picDisclaimer")->isVisible());
    EXPECT_FALSE(control<QWidget>(window.get(), "picTitle")->isVisible());
}

TEST_F(MainWindowTest, ToolTipsShowOverTheirButton)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(control<QToolButton>(window.get(), "imgOpen"), &enter);
    EXPECT_EQ(window->toolTipSelector(), 2);
    EXPECT_TRUE(control<QTimer>(window.get(), "Timer1")->isActive());
    QMetaObject::invokeMethod(control<QTimer>(window.get(), "Timer1"), "timeout");
    EXPECT_TRUE(control<QLineEdit>(window.get(), "txtToolTip")->isVisible());
    EXPECT_EQ(control<QLineEdit>(window.get(), "txtToolTip")->text(), "Open");
    EXPECT_EQ(control<QLineEdit>(window.get(), "txtToolTip")->pos(),
              control<QToolButton>(window.get(), "imgOpen")->pos());
    EXPECT_EQ(control<QLineEdit>(window.get(), "txtToolTip")->width(), 33);
    EXPECT_FALSE(control<QLineEdit>(window.get(), "txtToolTip")->isEnabled());

    QTest::mouseMove(control<QWidget>(window.get(), "picToolBar"), QPoint(300, 20));
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 20), QPointF(300, 20), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control<QWidget>(window.get(), "picToolBar"), &move);
    EXPECT_FALSE(control<QLineEdit>(window.get(), "txtToolTip")->isVisible());
    EXPECT_FALSE(control<QTimer>(window.get(), "Timer1")->isActive());
}

TEST_F(MainWindowTest, OpenCommandUsesItsDialogAndDispatches)
{
    platform.cancelOpen();
    control<QAction>(window.get(), "mnuFileOpen")->trigger();
    ASSERT_EQ(platform.openDialogs().size(), 1u);
    EXPECT_EQ(platform.openDialogs()[0].title, "Open Existing File");
    EXPECT_EQ(platform.openDialogs()[0].filter,
              "All Files (*.*) | *.*| Data Files (*.dat) | *.dat");
    EXPECT_EQ(platform.openDialogs()[0].defaultExtension, "*.dat");
    EXPECT_EQ(inputShown, 0);

    platform.answerOpen(write("SLOPE.DAT", kWorkedCurrent));
    control<QAction>(window.get(), "mnuFileOpen")->trigger();
    EXPECT_EQ(inputShown, 1);
}

TEST_F(MainWindowTest, ExitEndsWithoutAnyQuestion)
{
    session.openPath(write("SLOPE.DAT", kWorkedCurrent));
    session.project.fileModified = true;
    control<QAction>(window.get(), "mnuFileExit")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(MainWindowTest, CloseBoxAsksBeforeExiting)
{
    platform.answerMessage(MessageButton::No);
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(platform.lastMessage().text, "Do you wish to exit VEXA?");
    EXPECT_EQ(platform.lastMessage().title, "Exit");
    EXPECT_EQ(platform.lastMessage().icon, MessageIcon::Question);

    // Yes offers the save of a changed file; cancelling it keeps the program running.
    session.openPath(write("SLOPE.DAT", kWorkedCurrent));
    session.project.specifications.remarks = "Edited";
    session.project.fileModified = true;
    platform.answerMessage(MessageButton::Yes);
    platform.answerMessage(MessageButton::Yes);
    platform.cancelSave();
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(session.fileState().closeReason(), FileState::CloseReason::None);

    platform.answerMessage(MessageButton::Yes);
    platform.answerMessage(MessageButton::No);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(resets, 1);
}

TEST_F(MainWindowTest, CloseBoxDoesNotAskWhileAFileCloseIsUnderWay)
{
    session.beginClose(FileState::CloseReason::Escape);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(MainWindowTest, FileScreensDisableTheMainWindowWhileShown)
{
    QWidget screen;
    session.attachFileScreen(&screen);
    screen.show();
    // The File menu, its keys and the New and Open buttons take no input; the window
    // itself stays enabled, so that the screens it owns stay usable, and so does help.
    EXPECT_FALSE(session.mainWindowEnabled());
    EXPECT_FALSE(control<QMenu>(window.get(), "mnuFile")->menuAction()->isEnabled());
    for (QAction* action : {control<QAction>(window.get(), "mnuFileNewInputFile"),
                            control<QAction>(window.get(), "mnuFileOpen"),
                            control<QAction>(window.get(), "mnuFileExit")})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_FALSE(control<QToolButton>(window.get(), "imgNewFile")->isEnabled());
    EXPECT_FALSE(control<QToolButton>(window.get(), "imgOpen")->isEnabled());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->menuBar()->isEnabled());
    EXPECT_TRUE(control<QMenu>(window.get(), "mnuHelp")->menuAction()->isEnabled());
    EXPECT_TRUE(control<QToolButton>(window.get(), "imgHelp")->isEnabled());
    platform.clearCalls();
    control<QAction>(window.get(), "mnuHelpVEXAHelpTopics")->trigger();
    ASSERT_EQ(platform.calls().size(), 1u);
    EXPECT_EQ(platform.calls()[0].kind, CallKind::HelpContents);
    screen.hide();
    EXPECT_TRUE(session.mainWindowEnabled());
    EXPECT_TRUE(control<QMenu>(window.get(), "mnuFile")->menuAction()->isEnabled());
    EXPECT_TRUE(control<QAction>(window.get(), "mnuFileOpen")->isEnabled());
    EXPECT_TRUE(control<QToolButton>(window.get(), "imgOpen")->isEnabled());

    // Its close box asks; No keeps it.
    screen.show();
    platform.answerMessage(MessageButton::No);
    screen.close();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(platform.lastMessage().text, "Do you wish to close this file?");
    platform.answerMessage(MessageButton::Yes);
    screen.close();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(session.mainWindowEnabled());
}

} // namespace
