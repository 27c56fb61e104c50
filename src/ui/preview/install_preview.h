// Plugs the two input preview screens into the session: opened input files, the
// header gathered for the save on close, and the close command.
#pragma once

namespace vexa {
class Session;
void installPreviewScreens(Session& session);
} // namespace vexa
