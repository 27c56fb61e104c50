// Plugs the printed pages into the screens whose print buttons ask for a handler: the
// preview's "Print Input File" and the dimensions screen's "Print Simulation
// Specifications". The result pages call print_jobs.h themselves.
#pragma once

#include "ui/printing/page_texts.h"

namespace vexa {

class Session;
class CellGridScreen;

void installPrinting(Session& session);

// The texts the two screens show, as their pages print them.
SimulationSpecificationsTexts simulationSpecificationsTexts(Session& session);
// The cells are read from preview part B's grid through moveToCell while printing.
InputFileTexts inputFileTexts(Session& session, CellGridScreen& grid);

} // namespace vexa
