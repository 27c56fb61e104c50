// The two setup screens: refused entries, the dimension fields by shape, and whole runs
// through the screens with each of their three outcomes.
#include "preview_fixture.h"
#include "ui/support/find_control.h"

#include "sim/run_simulation.h"

#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

namespace vexa::test {
namespace {

using SetupTest = RunScreensTest;

TEST_F(SetupTest, RockSpecificationsRefuseBadEntries)
{
    openToRockScreen(writeSlope("five.dat", 5));
    RockSpecificationsScreen* rock = rockScreen();
    struct Case
    {
        QLineEdit* field;
        const char* text;
        int topic; // 0: accepted
        const char* after;
    };
    const Case cases[] = {
        {control<QLineEdit>(rock, "txtStartingCellNumber"), "1.5", 145, "1"},
        {control<QLineEdit>(rock, "txtStartingCellNumber"), "0", 145, "1"},
        {control<QLineEdit>(rock, "txtStartingCellNumber"), "", 145, "1"},
        {control<QLineEdit>(rock, "txtStartingCellNumber"), "6", 145, "1"},
        {control<QLineEdit>(rock, "txtStartingCellNumber"), "2.0", 0, "2"},
        {control<QLineEdit>(rock, "txtNumberOfRocks"), "100.5", 195, "100"},
        {control<QLineEdit>(rock, "txtNumberOfRocks"), "0", 195, "100"},
        {control<QLineEdit>(rock, "txtNumberOfRocks"), "40000", 195, "100"},
        {control<QLineEdit>(rock, "txtNumberOfRocks"), "1e2", 0, "1e2"},
        {control<QLineEdit>(rock, "txtStartX"), "-1", 235, "1"},
        {control<QLineEdit>(rock, "txtRockDensity"), "0", 215, "165"},
        {control<QLineEdit>(rock, "txtStartY"), "0", 0, "0"},
        {control<QLineEdit>(rock, "txtStartY"), "0.0", 140, "0.0"},
        {control<QLineEdit>(rock, "txtStartY"), "-0", 140, "-0"},
        {control<QLineEdit>(rock, "txtStartY"), "abc", 140, "abc"},
    };
    for (const Case& c : cases) {
        rock->revertToDefaults();
        rock->show();
        c.field->setText(c.text);
        if (c.topic)
            platform.answerMessage(MessageButton::Ok);
        platform.clearCalls();
        control<QPushButton>(rock, "cmdContinue")->click();
        if (c.topic) {
            ASSERT_EQ(platform.messages().size(), 1u) << c.text;
            EXPECT_EQ(platform.lastMessage().helpTopic, c.topic) << c.text;
            EXPECT_EQ(platform.lastMessage().title, "Error");
            EXPECT_TRUE(rock->isVisible());
        } else {
            EXPECT_TRUE(platform.messages().empty()) << c.text;
            EXPECT_FALSE(rock->isVisible()) << c.text;
            EXPECT_TRUE(dimensions()->isVisible());
            dimensions()->hide();
        }
        EXPECT_EQ(c.field->text(), c.after) << c.text;
    }
    rock->show();
    control<QComboBox>(rock, "cboShape")->setEditText("spherical");
    platform.answerMessage(MessageButton::Ok);
    control<QPushButton>(rock, "cmdContinue")->click();
    EXPECT_EQ(platform.lastMessage().text,
              "Please enter 'Spherical', 'Cylindrical', or 'Discoidal' as the Rock Shape.");
    EXPECT_EQ(control<QComboBox>(rock, "cboShape")->currentText(), "spherical");
}

TEST_F(SetupTest, DimensionFieldsFollowTheShapeAndEndingCellIsChecked)
{
    openToRockScreen(writeSlope("five.dat", 5));
    RockSpecificationsScreen* rock = rockScreen();
    control<QComboBox>(rock, "cboShape")->setEditText("Cylindrical");
    control<QPushButton>(rock, "cmdContinue")->click();
    DimensionsScreen* dims = dimensions();
    ASSERT_TRUE(dims->isVisible());
    EXPECT_TRUE(control<QLineEdit>(dims, "txtLength")->isEnabled());
    EXPECT_TRUE(control<QLabel>(dims, "lblLength")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>(dims, "txtThickness")->isEnabled());
    EXPECT_FALSE(control<QLabel>(dims, "lblThicknessUnits")->isEnabled());
    EXPECT_EQ(control<QLineEdit>(dims, "txtEndingCellNumber")->text(), "5");

    control<QLineEdit>(dims, "txtDiameter")->setText("1");
    platform.answerMessage(MessageButton::Ok);
    control<QPushButton>(dims, "cmdStart")->click();
    EXPECT_EQ(platform.lastMessage().text,
              "Please make sure a positive number is entered for Length.");
    EXPECT_EQ(platform.lastMessage().helpTopic, 210);

    // Back, a changed ending cell survives the next Continue; a new shape applies.
    control<QLineEdit>(dims, "txtEndingCellNumber")->setText("3");
    control<QPushButton>(dims, "cmdBack")->click();
    control<QComboBox>(rock, "cboShape")->setEditText("Discoidal");
    control<QPushButton>(rock, "cmdContinue")->click();
    EXPECT_EQ(control<QLineEdit>(dims, "txtEndingCellNumber")->text(), "3");
    EXPECT_TRUE(control<QLineEdit>(dims, "txtThickness")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>(dims, "txtLength")->isEnabled());
    EXPECT_EQ(control<QLineEdit>(dims, "txtLength")->text(), "");

    for (const char* ending : {"6", "0", "", "2.5"}) {
        control<QLineEdit>(dims, "txtThickness")->setText("0.5");
        control<QLineEdit>(dims, "txtEndingCellNumber")->setText(ending);
        platform.answerMessage(MessageButton::Ok);
        control<QPushButton>(dims, "cmdStart")->click();
        EXPECT_EQ(platform.lastMessage().helpTopic, 145) << ending;
        EXPECT_EQ(control<QLineEdit>(dims, "txtEndingCellNumber")->text(), "") << ending;
    }
}

TEST_F(SetupTest, EnterMovesTheFocusInTheScreensOrder)
{
    openToRockScreen(writeSlope("five.dat", 5));
    RockSpecificationsScreen* rock = rockScreen();
    QApplication::setActiveWindow(rock);
    control<QLineEdit>(rock, "txtStartY")->setFocus();
    QTest::keyClick(control<QLineEdit>(rock, "txtStartY"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>(rock, "txtRockDensity"));
    control<QComboBox>(rock, "cboShape")->setFocus();
    QTest::keyClick(control<QComboBox>(rock, "cboShape")->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>(rock, "cmdContinue"));

    control<QPushButton>(rock, "cmdContinue")->click();
    DimensionsScreen* dims = dimensions();
    QApplication::setActiveWindow(dims);
    control<QLineEdit>(dims, "txtDiameter")->setFocus();
    QTest::keyClick(control<QLineEdit>(dims, "txtDiameter"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(),
              control<QLineEdit>(dims, "txtEndingCellNumber")); // Spherical
    QTest::keyClick(control<QLineEdit>(dims, "txtEndingCellNumber"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>(dims, "cmdStart"));
}

TEST_F(SetupTest, AWholeRunCompletesOnTheSlopeView)
{
    openToRockScreen(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat");
    control<QPushButton>(rockScreen(), "cmdContinue")->click();
    control<QLineEdit>(dimensions(), "txtDiameter")->setText("1");
    control<QPushButton>(dimensions(), "cmdStart")->click();
    SlopeProfileView* v = view();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(dimensions()->isVisible());
    EXPECT_TRUE(v->resultsReady());
    EXPECT_EQ(v->counterLeftText(), "Rocks Left to Roll:  0");
    EXPECT_EQ(v->counterRollingText(), "Rock Now Rolling:  100");
    EXPECT_TRUE(v->windowTitle().startsWith(QString(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat") +
                                            "  -  Spherical Rock:  1-ft dia., "));
    for (QPushButton* b :
         {control<QPushButton>(v, "cmdResults"), control<QPushButton>(v, "cmdPrint"),
          control<QPushButton>(v, "cmdSave")}) {
        EXPECT_TRUE(b->isVisibleTo(v));
        EXPECT_TRUE(b->isEnabled());
    }
    ASSERT_NE(session.results, nullptr);
    EXPECT_EQ(session.results->numberOfRocks, 100);
    EXPECT_TRUE(platform.messages().empty());
    // Some rock paths were drawn: black pixels beyond the profile's own lines.
    const QImage& pic = v->picture();
    int black = 0;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            black += pic.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_GT(black, 500);
}

TEST_F(SetupTest, EscDuringTheRunAsksAndYesClosesTheFile)
{
    openToRockScreen(writeSlope("five.dat", 5));
    control<QPushButton>(rockScreen(), "cmdContinue")->click();
    control<QLineEdit>(dimensions(), "txtDiameter")->setText("1");
    SlopeProfileView* v = &session.screens().get<SlopeProfileView>();
    auto pressEsc = [v] {
        QCoreApplication::postEvent(
            v, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    };
    pressEsc(); // noticed at the first event-processing point, before rock 5
    QString counterAtFirstQuestion;
    platform.onNextCall([&](const PlatformCall&) {
        counterAtFirstQuestion = v->counterRollingText();
        pressEsc(); // and again: noticed before rock 10
    });
    platform.answerMessage(MessageButton::No);
    platform.answerMessage(MessageButton::Yes);
    control<QPushButton>(dimensions(), "cmdStart")->click();
    const auto messages = platform.messages();
    ASSERT_EQ(messages.size(), 2u);
    for (const auto& m : messages) {
        EXPECT_EQ(m.title, "Escape");
        EXPECT_EQ(m.text, "Do you wish to end this simulation?");
        EXPECT_EQ(m.icon, MessageIcon::Question);
        EXPECT_EQ(m.buttons, MessageButtons::YesNo);
    }
    EXPECT_EQ(counterAtFirstQuestion, "Rock Now Rolling:  4");
    // Ended by the user: the file is closed, nothing of the run is left.
    EXPECT_EQ(session.results, nullptr);
    EXPECT_TRUE(session.project.cells.empty());
    flushDeletes();
    EXPECT_EQ(session.screens().existing<SlopeProfileView>(), nullptr);
    EXPECT_EQ(session.screens().existing<PreviewHeaderScreen>(), nullptr);
}

TEST_F(SetupTest, NoToTheEndQuestionLetsTheRunFinishAndTheCloseBoxAskAgain)
{
    openToRockScreen(writeSlope("five.dat", 5));
    control<QPushButton>(rockScreen(), "cmdContinue")->click();
    control<QLineEdit>(dimensions(), "txtDiameter")->setText("1");
    SlopeProfileView* v = &session.screens().get<SlopeProfileView>();
    QCoreApplication::postEvent(v, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    // One answer only: a request still standing after No would ask again at rock 6.
    platform.answerMessage(MessageButton::No);
    control<QPushButton>(dimensions(), "cmdStart")->click();
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.lastMessage().text, "Do you wish to end this simulation?");
    EXPECT_TRUE(v->resultsReady());
    ASSERT_NE(session.results, nullptr);
    EXPECT_EQ(session.results->numberOfRocks, 100);

    // The Esc no longer spares the close box its question.
    platform.answerMessage(MessageButton::No);
    EXPECT_FALSE(v->close());
    EXPECT_EQ(platform.lastMessage().text, "Do you wish to close this file?");
    EXPECT_TRUE(v->isVisible());
}

TEST_F(SetupTest, OnlyTheViewsEscEndsTheRunNotTheClosingFlags)
{
    // An Esc in image viewing sets closeByButton and asks the same view to end a run.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QString bitmap = dir.filePath("before.bmp");
    ASSERT_TRUE(image.save(bitmap, "BMP"));
    ASSERT_TRUE(session.openPath(bitmap));
    SlopeProfileView* v = view();
    ASSERT_NE(v, nullptr);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(v, &esc);
    ASSERT_EQ(session.fileState().closeReason(), FileState::CloseReason::Button);
    ASSERT_TRUE(v->close());

    openToRockScreen(writeSlope("five.dat", 5));
    control<QPushButton>(rockScreen(), "cmdContinue")->click();
    control<QLineEdit>(dimensions(), "txtDiameter")->setText("1");
    ASSERT_EQ(&session.screens().get<SlopeProfileView>(), v);
    // A close begun while the rocks roll, as the roads that close a file begin one.
    bool flagsSet = false;
    QMetaObject::invokeMethod(
        &session,
        [this, &flagsSet] {
            session.beginClose(FileState::CloseReason::CloseBox);
            flagsSet = true;
        },
        Qt::QueuedConnection);
    platform.clearCalls();
    control<QPushButton>(dimensions(), "cmdStart")->click();
    EXPECT_TRUE(flagsSet);
    // No "Do you wish to end this simulation?": the run went to its end.
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_TRUE(v->resultsReady());
    ASSERT_NE(session.results, nullptr);
    EXPECT_EQ(session.results->numberOfRocks, 100);
}

TEST_F(SetupTest, ClosingTheViewDuringTheRunStopsTheRun)
{
    openToRockScreen(writeSlope("five.dat", 5));
    control<QPushButton>(rockScreen(), "cmdContinue")->click();
    control<QLineEdit>(dimensions(), "txtDiameter")->setText("1");
    QPointer<SlopeProfileView> v = &session.screens().get<SlopeProfileView>();
    // The close box, clicked while the rocks roll; the counter as the close came.
    QString counter;
    QMetaObject::invokeMethod(
        v,
        [&] {
            counter = v->counterRollingText();
            v->close();
        },
        Qt::QueuedConnection);
    platform.answerMessage(MessageButton::Yes);
    control<QPushButton>(dimensions(), "cmdStart")->click();
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.lastMessage().text, "Do you wish to close this file?");
    // The run is on a worker: the close comes at once, and the run stops at its first
    // check (before rock 5); the counter shows no rock past that. The closed view may be
    // gone already, deleted as the run ended.
    if (v)
        counter = v->counterRollingText();
    EXPECT_TRUE(QRegularExpression("^Rock Now Rolling:  [0-4]$").match(counter).hasMatch())
        << counter.toStdString();
    EXPECT_EQ(session.results, nullptr);
    EXPECT_TRUE(session.project.cells.empty());
    flushDeletes();
    EXPECT_EQ(session.screens().existing<SlopeProfileView>(), nullptr);
}

TEST_F(SetupTest, AFailingRunShowsTheFailureAndClosesTheFile)
{
    // Cell 2 ends where it begins: its gradient divides by zero.
    const QString path =
        writeFile("flat.dat", "\"U.S.\",3,5,\"\",\"\",200,210,\"\"\r\n1,.8,.3,0,200,10,190\r\n"
                              "1,.8,.3,10,190,10,180\r\n1,.8,.3,10,180,20,170\r\n");
    openToRockScreen(path);
    control<QPushButton>(rockScreen(), "cmdContinue")->click();
    control<QLineEdit>(dimensions(), "txtDiameter")->setText("1");
    platform.answerMessage(MessageButton::Ok);
    control<QPushButton>(dimensions(), "cmdStart")->click();
    ASSERT_EQ(platform.messages().size(), 1u);
    const MessageRequest m = platform.lastMessage();
    EXPECT_EQ(m.text, "VEXA has performed an illegal function and will close this file.\n"
                      "Check input file and simulation specifications for illogical entries.");
    EXPECT_EQ(m.helpTopic, 230);
    EXPECT_EQ(m.title, "Error");
    EXPECT_EQ(m.icon, MessageIcon::Exclamation);
    EXPECT_TRUE(session.project.cells.empty());
    EXPECT_EQ(session.results, nullptr);
    flushDeletes();
    EXPECT_EQ(session.screens().existing<DimensionsScreen>(), nullptr);
}

TEST_F(SetupTest, ASecondRunAfterReturningFromTheResultsKeepsTheSettings)
{
    openToRockScreen(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat");
    control<QLineEdit>(rockScreen(), "txtStartX")->setText("2");
    control<QPushButton>(rockScreen(), "cmdContinue")->click();
    control<QLineEdit>(dimensions(), "txtDiameter")->setText("1");
    control<QLineEdit>(dimensions(), "txtEndingCellNumber")->setText("9");
    control<QPushButton>(dimensions(), "cmdStart")->click();
    ASSERT_TRUE(view() && view()->resultsReady());

    // What the final options screen's "Go To Input File Preview" does.
    session.returnToPreview([] {});
    EXPECT_TRUE(session.project.cells.empty());
    EXPECT_EQ(session.project.cellTexts.size(), 11u);
    flushDeletes();
    EXPECT_EQ(session.screens().existing<SlopeProfileView>(), nullptr);
    PreviewHeaderScreen* a = session.screens().existing<PreviewHeaderScreen>();
    ASSERT_NE(a, nullptr);
    a->show();
    control<QPushButton>(a, "cmdContinue")->click();
    ASSERT_NE(partB(), nullptr);
    EXPECT_DOUBLE_EQ(session.project.cells[11].endX, 199);
    control<QPushButton>(partB(), "cmdContinue")->click();
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(control<QLineEdit>(rockScreen(), "txtStartX")->text(), "2"); // no defaults put back
    control<QPushButton>(rockScreen(), "cmdContinue")->click();
    EXPECT_EQ(control<QLineEdit>(dimensions(), "txtEndingCellNumber")->text(), "9");
    control<QLineEdit>(dimensions(), "txtDiameter")->setText("1");
    control<QPushButton>(dimensions(), "cmdStart")->click();
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->resultsReady());
    EXPECT_EQ(view()->viewWindow().lastCell, 9);
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(SetupTest, RevertEmptiesTheDimensionsScreenAndTheCloseForgetsBothScreensTexts)
{
    openToRockScreen(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat");
    control<QComboBox>(rockScreen(), "cboShape")->setEditText("Cylindrical");
    control<QPushButton>(rockScreen(), "cmdContinue")->click();
    DimensionsScreen* dims = dimensions();
    ASSERT_NE(dims, nullptr);
    EXPECT_TRUE(control<QLineEdit>(dims, "txtLength")->isEnabled());
    control<QLineEdit>(dims, "txtDiameter")->setText("1");
    control<QLineEdit>(dims, "txtLength")->setText("2");
    control<QLineEdit>(dims, "txtEndingCellNumber")->setText("4");
    control<QPushButton>(dims, "cmdBack")->click();

    // Revert on the rock screen empties the hidden dimensions screen's boxes at once.
    control<QPushButton>(rockScreen(), "cmdRevert")->click();
    EXPECT_EQ(control<QLineEdit>(dims, "txtDiameter")->text(), "");
    EXPECT_EQ(control<QLineEdit>(dims, "txtLength")->text(), "");
    EXPECT_EQ(control<QLineEdit>(dims, "txtEndingCellNumber")->text(), "11");
    EXPECT_EQ(control<QComboBox>(rockScreen(), "cboShape")->currentText(), "Spherical");
    control<QPushButton>(rockScreen(), "cmdContinue")->click();
    EXPECT_TRUE(dims->isVisible());
    EXPECT_FALSE(control<QLineEdit>(dims, "txtLength")->isEnabled());
    control<QLineEdit>(dims, "txtDiameter")->setText("3");
    EXPECT_EQ(session.setup.texts.diameter, "3");

    // The close command: a file opened next starts from the screens' initial texts.
    session.project.fileModified = false;
    ASSERT_TRUE(session.closeFile());
    flushDeletes();
    EXPECT_FALSE(session.preview.header || session.preview.cells || session.setup.unitLabels);
    EXPECT_TRUE(session.setup.texts.diameter.empty());
    openToRockScreen(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat");
    EXPECT_EQ(control<QLineEdit>(rockScreen(), "txtNumberOfRocks")->text(), "100");
    EXPECT_EQ(control<QLineEdit>(rockScreen(), "txtStartX")->text(), "1");
    control<QPushButton>(rockScreen(), "cmdContinue")->click();
    EXPECT_EQ(control<QLineEdit>(dimensions(), "txtDiameter")->text(), "");
    EXPECT_EQ(control<QLineEdit>(dimensions(), "txtEndingCellNumber")->text(), "11");
    session.project.fileModified = false;
}

} // namespace
} // namespace vexa::test
