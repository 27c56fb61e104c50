// The editable combo boxes of preview part A and the rock specifications screen hand
// their checks exactly what was typed, in its own case, and keep a refused text for the
// user to correct: nothing is put in its place.
#include "preview_fixture.h"
#include "ui/support/find_control.h"
#include "ui/support/refused_entry.h"
#include "ui/support/wizard_driver.h"

#include <QTest>

namespace vexa::test {
namespace {

// Drives two set-up screens through tables of typed texts, where a topic of 0 means the text
// passes and another number is the help topic of the box that refuses it. A row types into the
// combo box, leaves it for a line edit so the box can settle, confirms the text survived that,
// then clicks Continue. A refusing row queues its answer before the click, because the box opens
// inside the click and an unanswered dialog fails the test.
struct TypedCase
{
    const char* typed;
    int topic; // 0: accepted
};

using TypedComboTest = RunScreensTest;

TEST_F(TypedComboTest, PartAChecksTheUnitsAsTyped)
{
    const TypedCase cases[] = {
        {"METRIC", 105}, {"U.s.", 105}, {"metric ", 105}, {"Metric", 0}, {"U.S.", 0}};
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        PreviewHeaderScreen* a = open(writeSlope("three.dat", 3));
        ASSERT_NE(a, nullptr);
        platform.clearCalls();
        typeIntoComboAndLeave(control<QComboBox>(a, "cboUnits"), c.typed,
                              control<QLineEdit>(a, "txtCellNumberAnswer"));
        EXPECT_EQ(control<QComboBox>(a, "cboUnits")->currentText(), c.typed);
        if (c.topic)
            platform.answerMessage(MessageButton::Ok);
        control<QPushButton>(a, "cmdContinue")->click();
        if (c.topic) {
            ASSERT_EQ(platform.messages().size(), 1u);
            EXPECT_EQ(platform.lastMessage().text,
                      "Please enter either 'U.S.' or 'Metric' as the Units of Measure.");
            EXPECT_EQ(platform.lastMessage().helpTopic, c.topic);
            EXPECT_TRUE(a->isVisible());
            expectRefusedTextKept(control<QComboBox>(a, "cboUnits"), c.typed);
        } else {
            EXPECT_TRUE(platform.messages().empty());
            ASSERT_NE(partB(), nullptr);
            EXPECT_TRUE(partB()->isVisible());
        }
        session.project.fileModified = false;
        ASSERT_TRUE(session.closeFile());
        flushDeletes();
    }
}

TEST_F(TypedComboTest, TheRockScreenChecksTheShapeAsTyped)
{
    openToRockScreen(writeSlope("three.dat", 3));
    RockSpecificationsScreen* rock = rockScreen();
    const TypedCase cases[] = {{"spherical", 135}, {"CYLINDRICAL", 135}, {"discoidal", 135},
                               {"Spherical", 0},   {"Cylindrical", 0},   {"Discoidal", 0}};
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        rock->show();
        platform.clearCalls();
        typeIntoComboAndLeave(control<QComboBox>(rock, "cboShape"), c.typed,
                              control<QLineEdit>(rock, "txtNumberOfRocks"));
        EXPECT_EQ(control<QComboBox>(rock, "cboShape")->currentText(), c.typed);
        if (c.topic)
            platform.answerMessage(MessageButton::Ok);
        control<QPushButton>(rock, "cmdContinue")->click();
        if (c.topic) {
            ASSERT_EQ(platform.messages().size(), 1u);
            EXPECT_EQ(platform.lastMessage().helpTopic, c.topic);
            expectRefusedTextKept(control<QComboBox>(rock, "cboShape"), c.typed);
            EXPECT_TRUE(rock->isVisible());
        } else {
            EXPECT_TRUE(platform.messages().empty());
            EXPECT_TRUE(dimensions()->isVisible());
            dimensions()->hide();
        }
    }
}

// The metric file whose units are typed in capitals: refused again and again until they
// are corrected, and then run with its own metric defaults, never as U.S. numbers.
TEST_F(TypedComboTest, ARefusedUnitIsNeverRunAsAnother)
{
    PreviewHeaderScreen* a =
        open(writeSlope("metric.dat", 3, "\"Metric\",3,5,\"\",\"\",200,210,\"quarry\""));
    ASSERT_NE(a, nullptr);
    auto* units = control<QComboBox>(a, "cboUnits");
    typeIntoComboAndLeave(units, "METRIC", control<QLineEdit>(a, "txtCellNumberAnswer"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        platform.answerMessage(MessageButton::Ok);
        control<QPushButton>(a, "cmdContinue")->click();
        EXPECT_EQ(platform.lastMessage().helpTopic, 105);
        EXPECT_EQ(partB(), nullptr);
        EXPECT_EQ(session.project.specifications.units, "METRIC");
        expectRefusedTextKept(units, "METRIC");
    }
    // The user's correction replaces the selected text as it is typed.
    QTest::keyClicks(units->lineEdit(), "Metric");
    EXPECT_EQ(units->currentText(), "Metric");
    control<QPushButton>(a, "cmdContinue")->click();
    ASSERT_NE(partB(), nullptr);
    control<QPushButton>(partB(), "cmdContinue")->click();
    ASSERT_NE(rockScreen(), nullptr);
    EXPECT_EQ(control<QLineEdit>(rockScreen(), "txtStartX")->text(), "0.3");
    EXPECT_EQ(control<QLineEdit>(rockScreen(), "txtRockDensity")->text(), "2646");
    EXPECT_EQ(control<QLabel>(rockScreen(), "lblDensityUnits")->text(), "kg/m^3");
    EXPECT_TRUE(platform.allAnswersUsed());
}

// A refused shape is not run as a sphere: the rock screen stays until it is corrected,
// and the run takes the corrected shape.
TEST_F(TypedComboTest, ARefusedShapeIsNeverRunAsAnother)
{
    openToRockScreen(writeSlope("three.dat", 3));
    RockSpecificationsScreen* rock = rockScreen();
    auto* shape = control<QComboBox>(rock, "cboShape");
    shape->setCurrentText("Cylindrical");
    typeIntoComboAndLeave(shape, "cylindrical", control<QLineEdit>(rock, "txtNumberOfRocks"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        platform.answerMessage(MessageButton::Ok);
        control<QPushButton>(rock, "cmdContinue")->click();
        EXPECT_EQ(platform.lastMessage().helpTopic, 135);
        EXPECT_FALSE(dimensions() && dimensions()->isVisible());
        EXPECT_EQ(session.setup.texts.shape, "cylindrical");
        EXPECT_EQ(session.setup.acceptedShape, "Spherical"); // none accepted yet
        expectRefusedTextKept(shape, "cylindrical");
    }
    QTest::keyClicks(shape->lineEdit(), "Cylindrical");
    control<QPushButton>(rock, "cmdContinue")->click();
    ASSERT_TRUE(dimensions() && dimensions()->isVisible());
    EXPECT_EQ(session.setup.runTexts().shape, "Cylindrical");
    EXPECT_TRUE(control<QLineEdit>(dimensions(), "txtLength")->isEnabled());
    EXPECT_TRUE(platform.allAnswersUsed());
}

// On a real display the keys go to the units box itself, which hands them to its line
// edit: Enter moves on from either.
TEST_F(TypedComboTest, EnterInPartAsUnitsBoxMovesOn)
{
    PreviewHeaderScreen* a = open(writeSlope("three.dat", 3));
    ASSERT_NE(a, nullptr);
    QApplication::setActiveWindow(a);
    auto* units = control<QComboBox>(a, "cboUnits");
    for (QWidget* target :
         {static_cast<QWidget*>(units), static_cast<QWidget*>(units->lineEdit())}) {
        units->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>(a, "txtCellNumberAnswer"))
            << target->metaObject()->className();
        // A menu's key types nothing into it either way.
        QTest::keyClick(target, Qt::Key_F, Qt::AltModifier);
        EXPECT_EQ(units->currentText(), "U.S.") << target->metaObject()->className();
    }
}

} // namespace
} // namespace vexa::test
