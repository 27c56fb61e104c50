// The result, graph and final options screens plug into the shell here.
#pragma once

namespace vexa {

class Session;

// Installs the result sequence of the session (see result_pages.h).
void installResultScreens(Session& session);

} // namespace vexa
