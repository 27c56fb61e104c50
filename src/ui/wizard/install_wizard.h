// Plugs the input file creation wizard into a session.
#pragma once

namespace vexa {

class Session;
class InputFileWizard;

// Registers WizardHeaderScreen and CellEditorScreen and the wizard's reset.
// The wizard lives as long as the session.
InputFileWizard& installWizardScreens(Session& session);

} // namespace vexa
