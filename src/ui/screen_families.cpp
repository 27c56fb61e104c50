// The families of screens, installed in the order of the work flow.
#include "ui/screen_families.h"

#include "ui/preview/install_preview.h"
#include "ui/printing/install_printing.h"
#include "ui/results/install_results.h"
#include "ui/setup/install_setup.h"
#include "ui/shell/session.h"
#include "ui/slopeview/install_slopeview.h"
#include "ui/wizard/install_wizard.h"

namespace vexa {

void installScreenFamilies(Session& session)
{
    installWizardScreens(session);
    installPreviewScreens(session);
    installSetupScreens(session);
    installSlopeViewScreens(session);
    installResultScreens(session);
    installPrinting(session);
}

} // namespace vexa
