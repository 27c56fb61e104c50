// The families of screens, installed in the order of the work flow, and the one step
// that leads back against the family order.
#include "ui/screen_families.h"

#include "ui/install_design.h"
#include "ui/install_printing.h"
#include "ui/preview/install_preview.h"
#include "ui/preview/preview_header_screen.h"
#include "ui/results/install_results.h"
#include "ui/results/result_presenter.h"
#include "ui/setup/install_setup.h"
#include "ui/shell/session.h"
#include "ui/slopeview/install_slopeview.h"
#include "ui/wizard/install_wizard.h"

namespace vexa {

void installScreenFamilies(Session& session)
{
    installWizardScreens(session);
    installPreviewScreens(session);
    installDesignScreens(session);
    installSetupScreens(session);
    installSlopeViewScreens(session);
    installResultScreens(session);
    installPrinting(session);
    connectInputPreviewReturn(session);
}

void connectInputPreviewReturn(Session& session)
{
    QObject::connect(resultPresenter(session), &ResultPresenter::inputPreviewRequested, &session,
                     [&session] {
                         if (session.screens().has<PreviewHeaderScreen>())
                             session.screens().get<PreviewHeaderScreen>().show();
                     });
}

} // namespace vexa
