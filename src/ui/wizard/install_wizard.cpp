// The wizard's place in the session.
#include "ui/wizard/install_wizard.h"

#include "ui/shell/session.h"
#include "ui/wizard/input_file_wizard.h"
#include "ui/wizard/wizard_screens.h"

namespace vexa {

InputFileWizard& installWizardScreens(Session& session)
{
    auto* wizard = new InputFileWizard(session);
    wizard->setParent(&session);
    session.registerScreen("frmInputFileSpecifications",
                           [&session, wizard] { return new WizardHeaderScreen(session, *wizard); });
    session.registerScreen("frmInputFileEditor",
                           [&session, wizard] { return new CellEditorScreen(session, *wizard); });
    session.addResetHandler([wizard] { wizard->unload(); });
    return *wizard;
}

} // namespace vexa
