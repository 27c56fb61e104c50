// Plugs every family of screens into a session: the open dispatch, the reset, the close.
#pragma once

namespace vexa {

class Session;

// Called once by the program after the session is made; tests call it or install
// only the families they need.
void installScreenFamilies(Session& session);
// Final Options' "Go To Input File Preview" shows preview part A (part of the above; for
// tests that install the results and the preview on their own).
void connectInputPreviewReturn(Session& session);

} // namespace vexa
