// The slope view's place in the session.
#include "ui/slopeview/install_slopeview.h"

#include "ui/shell/session.h"
#include "ui/slopeview/slope_profile_view.h"

namespace vexa {

void installSlopeViewScreens(Session& session)
{
    session.screens().add<SlopeProfileView>([&session] { return new SlopeProfileView(session); });
    session.setBitmapHandler([&session](const QImage& image) {
        session.screens().get<SlopeProfileView>().showImage(image);
    });
    // The reset unloads the view; it may be inside one of its own handlers (or the run
    // may hold it), so it goes once control is back in the event loop.
    session.addResetHandler([&session] { session.screens().close<SlopeProfileView>(); });
}

} // namespace vexa
