// Plugs the two run set-up screens into the session.
#pragma once

namespace vexa {
class Session;
void installSetupScreens(Session& session);
} // namespace vexa
