// The print buttons of the setup and preview screens: their jobs, with the texts of the
// session's models.
#include "ui/install_printing.h"

#include "ui/pages/input_page_texts.h"
#include "ui/preview/cell_grid_screen.h"
#include "ui/printing/print_jobs.h"
#include "ui/setup/dimensions_screen.h"
#include "ui/shell/session.h"
#include "ui/shell/session_report_texts.h"

namespace vexa {

void installPrinting(Session& session)
{
    session.screens().whenMade<DimensionsScreen>([&session](DimensionsScreen& dimensions) {
        QObject::connect(&dimensions, &DimensionsScreen::printRequested, &dimensions, [&session] {
            printSimulationSpecificationsJob(
                session, simulationSpecificationsTexts(sessionReportTexts(session)));
        });
    });
    session.screens().whenMade<CellGridScreen>([&session](CellGridScreen& grid) {
        QObject::connect(&grid, &CellGridScreen::printRequested, &grid, [&session] {
            printInputFileJob(session, inputFileTexts(sessionReportTexts(session)));
        });
    });
}

} // namespace vexa
