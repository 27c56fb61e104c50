// The preview screens' place in the session.
#include "ui/preview/install_preview.h"

#include "ui/preview/preview_header_screen.h"
#include "ui/preview/cell_grid_screen.h"
#include "ui/setup/rock_specifications_screen.h"
#include "ui/shell/session.h"

namespace vexa {

void installPreviewScreens(Session& session)
{
    ScreenRegistry& screens = session.screens();
    screens.add<PreviewHeaderScreen>([&session] { return new PreviewHeaderScreen(session); });
    screens.add<CellGridScreen>([&session] { return new CellGridScreen(session); });
    // The rock specifications' Back leads to part B.
    screens.whenMade<RockSpecificationsScreen>([&session](RockSpecificationsScreen& rock) {
        QObject::connect(&rock, &RockSpecificationsScreen::backRequested, &rock,
                         [&session] { showScreen(&session.screens().get<CellGridScreen>()); });
    });
    session.setInputFileHandler([&session] {
        auto& partA = session.screens().get<PreviewHeaderScreen>();
        session.firstScreenShown();
        partA.fillFromProject();
        showScreen(&partA);
    });
    session.setPendingEditCommitter([&session] {
        if (auto* partB = session.screens().existing<CellGridScreen>())
            partB->commitCurrent();
    });
    session.addCloseFileHandler([&session] {
        session.previewBUnloading();
        session.screens().close<PreviewHeaderScreen>();
        session.screens().close<CellGridScreen>();
        session.preview = PreviewModel{};
    });
}

} // namespace vexa
