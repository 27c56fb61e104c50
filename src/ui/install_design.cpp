// Wiring the design file into the session: File > Open's road for it, and the Barriers
// screen behind part B's Barriers button.
#include "ui/install_design.h"

#include "ui/design/barriers_screen.h"
#include "ui/design/desktop_design.h"
#include "ui/preview/cell_grid_screen.h"
#include "ui/shell/session.h"

namespace vexa {

void installDesignScreens(Session& session)
{
    ScreenRegistry& screens = session.screens();
    session.setDesignFileHandler(
        [&session](const QString& path) { return openDesignFile(session, path); });
    screens.add<BarriersScreen>([&session] { return new BarriersScreen(session); });
    screens.whenMade<CellGridScreen>([&session](CellGridScreen& partB) {
        QObject::connect(&partB, &CellGridScreen::barriersRequested, &partB, [&session] {
            auto& barriers = session.screens().get<BarriersScreen>();
            barriers.fillFromDesign();
            barriers.show();
            barriers.raise();
            barriers.activateWindow();
        });
    });
    session.addCloseFileHandler([&session] { session.screens().close<BarriersScreen>(); });
}

} // namespace vexa
