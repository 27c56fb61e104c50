// The wizard's screens on a scripted platform with the specifications screen shown, and
// a folder for the files the tests write: what every wizard test starts from.
#pragma once

#include "ui/shell/session.h"
#include "ui/support/find_control.h"
#include "ui/support/scripted_platform.h"
#include "ui/wizard/input_file_wizard.h"
#include "ui/wizard/install_wizard.h"
#include "ui/wizard/wizard_screens.h"

#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>

namespace vexa::test {

// The seven boxes of the cell editor, roughness ... End Y.
using Cell = std::array<QString, 7>;

class WizardFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        wizard = &installWizardScreens(session);
        session.screens().get<WizardHeaderScreen>().show();
    }
    void TearDown() override { session.reset(); }

    WizardHeaderScreen& specs() { return wizard->specifications(); }
    CellEditorScreen& editor() { return wizard->editor(); }
    // The cell editor's seven boxes in file order, found by their names.
    std::array<QLineEdit*, 7> cellBoxes()
    {
        static constexpr std::array<const char*, 7> names{"txtSurfaceRoughness",
                                                          "txtTangentialCoefficient",
                                                          "txtNormalCoefficient",
                                                          "txtBeginX",
                                                          "txtBeginY",
                                                          "txtEndX",
                                                          "txtEndY"};
        std::array<QLineEdit*, 7> boxes{};
        for (size_t i = 0; i < names.size(); ++i)
            boxes[i] = control<QLineEdit>(editor(), names[i]);
        return boxes;
    }
    // What the cell editor shows now.
    Cell shownCell()
    {
        Cell c;
        const auto boxes = cellBoxes();
        for (size_t i = 0; i < boxes.size(); ++i)
            c[i] = boxes[i]->text();
        return c;
    }

    QTemporaryDir dir;
    ScriptedPlatform platform;
    Session session{platform};
    InputFileWizard* wizard = nullptr;
};

} // namespace vexa::test
