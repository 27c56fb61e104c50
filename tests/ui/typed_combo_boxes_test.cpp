// The editable combo boxes of preview part A and the rock specifications screen hand
// their checks exactly what was typed, in its own case.
#include "preview_fixture.h"
#include "ui/support/find_control.h"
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
        } else {
            EXPECT_TRUE(platform.messages().empty());
            ASSERT_NE(partB(), nullptr);
            EXPECT_TRUE(partB()->isVisible());
        }
        // Each row opens the file anew, so it is closed here. With the flag set, closing would ask
        // about saving, and no answer is queued for that question.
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
            // The box falls back to one fixed shape whatever was typed: "CYLINDRICAL" and
            // "discoidal" also come back as "Spherical", not as their own list spelling.
            EXPECT_EQ(control<QComboBox>(rock, "cboShape")->currentText(), "Spherical");
            EXPECT_TRUE(rock->isVisible());
        } else {
            EXPECT_TRUE(platform.messages().empty());
            EXPECT_TRUE(dimensions()->isVisible());
            // Hidden again so that a later row finds it visible through its own click alone.
            dimensions()->hide();
        }
    }
}

} // namespace
} // namespace vexa::test
