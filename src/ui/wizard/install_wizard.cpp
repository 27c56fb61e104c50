// The wizard's place in the session.
#include "ui/wizard/install_wizard.h"

#include "ui/shell/session.h"
#include "ui/wizard/import_review_screen.h"
#include "ui/wizard/input_file_wizard.h"
#include "ui/wizard/wizard_screens.h"

namespace vexa {

InputFileWizard& installWizardScreens(Session& session)
{
    auto* wizard = new InputFileWizard(session);
    wizard->setParent(&session);
    session.screens().add<WizardHeaderScreen>(
        [&session, wizard] { return new WizardHeaderScreen(session, *wizard); });
    session.screens().add<CellEditorScreen>(
        [&session, wizard] { return new CellEditorScreen(session, *wizard); });
    session.screens().add<ImportReviewScreen>(
        [&session, wizard] { return new ImportReviewScreen(session, *wizard); });
    session.setNewInputFileHandler([&session] {
        WizardHeaderScreen& first = session.screens().get<WizardHeaderScreen>();
        first.setEnabled(true);
        first.show();
        first.raise();
        first.activateWindow();
    });
    session.addResetHandler([wizard] { wizard->unload(); });
    return *wizard;
}

} // namespace vexa
