// The project values the setup screens read.
#include "ui/setup/setup_state.h"

#include "model/slope_rules.h"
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

} // namespace vexa
