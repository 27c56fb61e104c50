// The preview screens' place in the session.
#include "ui/preview/install_preview.h"
#include "ui/setup/screen_lifetime.h"

#include "ui/preview/preview_a_screen.h"
#include "ui/preview/preview_b_screen.h"
#include "ui/shell/session.h"

namespace vexa {

void installPreviewScreens(Session& session)
{
    session.registerScreen("frmInputFilePreview",
                           [&session] { return new PreviewHeaderScreen(session); });
    session.registerScreen(kPreviewBName, [&session] { return new CellGridScreen(session); });
    session.setInputFileHandler([&session] {
        auto* partA = liveScreenAs<PreviewHeaderScreen>(session, "frmInputFilePreview");
        session.flags.clearCloseFlags();
        partA->fillFromProject();
        showScreen(partA);
    });
    session.setPendingEditCommitter([&session] {
        if (auto* partB = liveExistingAs<CellGridScreen>(session, kPreviewBName))
            partB->commitCurrent();
    });
    session.addCloseFileHandler([&session] {
        session.flags.previewBUnloading = true;
        for (const char* name : {"frmInputFilePreview", kPreviewBName})
            closeScreenLater(liveExistingScreen(session, name));
        session.preview = PreviewModel{};
    });
}

} // namespace vexa
