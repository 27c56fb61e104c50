// The setup screens' place in the session: created on first use, closed with the file.
#include "ui/setup/install_setup.h"

#include "ui/setup/dimensions_screen.h"
#include "ui/setup/rock_specifications_screen.h"
#include "ui/setup/setup_state.h"
#include "ui/shell/session.h"

namespace vexa {

void installSetupScreens(Session& session)
{
    session.screens().add<RockSpecificationsScreen>(
        [&session] { return new RockSpecificationsScreen(session); });
    session.screens().add<DimensionsScreen>([&session] { return new DimensionsScreen(session); });
    session.addCloseFileHandler([&session] {
        session.screens().close<RockSpecificationsScreen>();
        session.screens().close<DimensionsScreen>();
        session.setup = SetupModel{};
    });
}

} // namespace vexa
