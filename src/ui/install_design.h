// The design file's place in the session: File > Open reads it, the Barriers screen is
// reached from preview part B and closed with the file.
#pragma once

namespace vexa {

class Session;

void installDesignScreens(Session& session);

} // namespace vexa
