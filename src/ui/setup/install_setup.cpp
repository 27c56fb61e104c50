// The setup screens' place in the session: created on first use, closed with the file.
#include "ui/setup/install_setup.h"
#include "ui/setup/screen_lifetime.h"

#include "ui/setup/dimensions_screen.h"
#include "ui/setup/rock_specifications_screen.h"
#include "ui/setup/setup_state.h"
#include "ui/shell/session.h"

namespace vexa {

void installSetupScreens(Session& session)
{
    session.registerScreen(kRockScreenName,
                           [&session] { return new RockSpecificationsScreen(session); });
    session.registerScreen(kDimensionsScreenName,
                           [&session] { return new DimensionsScreen(session); });
    session.addCloseFileHandler([&session] {
        for (const char* name : {kRockScreenName, kDimensionsScreenName})
            closeScreenLater(liveExistingScreen(session, name));
        session.setup = SetupModel{};
    });
}

} // namespace vexa
