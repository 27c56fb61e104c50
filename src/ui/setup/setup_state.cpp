// The project values and field texts the setup screens share.
#include "ui/setup/setup_state.h"

#include "model/slope_rules.h"
#include "ui/setup/check_feedback.h"
#include "ui/setup/dimensions_screen.h"
#include "ui/setup/rock_specifications_screen.h"
#include "ui/shell/session.h"

namespace vexa {

int projectCellCount(const Session& session)
{
    return wholeCellCount(session.project.specifications.numberOfCells);
}

UnitSystem projectUnitSystem(const Session& session)
{
    return unitSystemFromCode(unitCode(session.project.specifications.units));
}

RunSettingTexts runSettingTexts(Session& session)
{
    RunSettingTexts t;
    if (auto* rock = session.screens().existing<RockSpecificationsScreen>()) {
        t.numberOfRocks = latin1(rock->txtNumberOfRocks->text());
        t.startX = latin1(rock->txtStartX->text());
        t.startY = latin1(rock->txtStartY->text());
        t.rockDensity = latin1(rock->txtRockDensity->text());
        t.startingCellNumber = latin1(rock->txtStartingCellNumber->text());
        t.shape = latin1(rock->cboShape->currentText());
    }
    if (auto* dims = session.screens().existing<DimensionsScreen>()) {
        t.diameter = latin1(dims->txtDiameter->text());
        t.length = latin1(dims->txtLength->text());
        t.thickness = latin1(dims->txtThickness->text());
        t.endingCellNumber = latin1(dims->txtEndingCellNumber->text());
    }
    return t;
}

} // namespace vexa
