// Plugs the slope profile view into the session: its screen, opened bitmaps, the reset.
#pragma once

namespace vexa {
class Session;
void installSlopeViewScreens(Session& session);
} // namespace vexa
