// Plugs every family of screens into a session: the open dispatch, the reset, the close.
#pragma once

namespace vexa {

class Session;

// Called once by the program after the session is made; tests call it or install
// only the families they need.
void installScreenFamilies(Session& session);

} // namespace vexa
