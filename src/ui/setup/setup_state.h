// What the setup screens read of the open project and of each other.
#pragma once

#include "io/run_checks.h"
#include "model/unit_system.h"

namespace vexa {

class Session;

// Preview part A's number of cells, as a whole number.
int projectCellCount(const Session& session);
UnitSystem projectUnitSystem(const Session& session);
// The texts of both setup screens' fields (either may not exist yet: its defaults).
RunSettingTexts runSettingTexts(Session& session);

} // namespace vexa
