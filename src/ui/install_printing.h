// Plugs the printed pages into the screens whose print buttons ask for a handler: the
// preview's "Print Input File" and the dimensions screen's "Print Simulation
// Specifications". The result pages call print_jobs.h themselves.
#pragma once

namespace vexa {

class Session;

void installPrinting(Session& session);

} // namespace vexa
