// The wizard's "Import Profile...": the files chosen through the platform, the cells
// imported into the cell table as texts, as if typed and left with "Back to prior cell".
#include "ui/wizard/input_file_wizard.h"

#include "import/profile_import.h"
#include "model/display_forms.h"
#include "model/number_rules.h"
#include "ui/forms/check_feedback.h"
#include "ui/platform/path_names.h"
#include "ui/platform/platform.h"
#include "ui/shell/session.h"
#include "ui/wizard/wizard_screens.h"

namespace vexa {

namespace {

// The help topic of the import's messages.
constexpr int kImportHelpTopic = 260;

const char* const kImportTitle = "Import Profile";

// A profile of more cells than this is likely a survey whose noise would act as
// roughness: simplifying it is offered.
constexpr size_t kOfferSimplifyAbove = 50;
// The tolerance offered, in the profile's length unit.
constexpr double kOfferedTolerance = 0.1;

bool asked(Platform& platform, const std::string& question)
{
    return platform.message({kImportTitle, fromLatin1(question), MessageIcon::Question,
                             MessageButtons::YesNo, kImportHelpTopic}) == MessageButton::Yes;
}

// The choices the import offers once it has seen the profile: a mirror for a section
// that rises towards increasing X, and fewer cells for a dense one. Each accepted
// choice imports the profile again with it.
ProfileImport offerChoices(Platform& platform, ProfileImportRequest& request,
                           ProfileImport imported)
{
    const auto rises = [](const ProfileImport& i) {
        return NumericValue(i.cells.back()[ColEndY]) > NumericValue(i.cells.front()[ColBeginY]);
    };
    if (rises(imported) &&
        asked(platform, "The section rises towards increasing X, but rocks fall towards "
                        "increasing X.\nMirror it, as a section drawn right to left?")) {
        request.placement.reverse = true;
        imported = vexa::importProfile(request);
        if (!imported.ok())
            return imported;
    }
    if (imported.cells.size() > kOfferSimplifyAbove &&
        asked(platform, "The profile has " + std::to_string(imported.cells.size()) +
                            " cells.\nSimplify it, keeping the line within " +
                            NumberText(kOfferedTolerance) +
                            " of every point? Survey noise acts as roughness the slope does "
                            "not have.")) {
        request.cleaning.simplify = kOfferedTolerance;
        imported = vexa::importProfile(request);
    }
    return imported;
}

} // namespace

void InputFileWizard::importProfile()
{
    Platform& platform = session_.platform();
    const std::optional<QString> profile = platform.openFileDialog(
        {kImportTitle, "Profile (*.csv *.dxf)|*.csv *.dxf|All Files (*.*)|*.*", "csv", {}});
    if (!profile)
        return;
    // Cancelling the second dialog means: no material table.
    const std::optional<QString> table = platform.openFileDialog(
        {"Material Table (Cancel for none)", "Material Table (*.csv)|*.csv", "csv", {}});

    // Paths go to the file system, and come back in messages, in its own encoding.
    ProfileImportRequest request;
    request.profilePath = pathBytes(*profile);
    request.materialsPath = table ? pathBytes(*table) : std::string();
    // A drawing that states its units is converted to the units chosen on this screen.
    const std::string units = specifications().form().unitsBox()->currentText().toStdString();
    if (units == "U.S." || units == "Metric")
        request.dxf.units = units;
    ProfileImport imported = vexa::importProfile(request);
    if (imported.ok())
        imported = offerChoices(platform, request, std::move(imported));
    if (!imported.ok()) {
        platform.error(pathText(imported.error + "\nNothing was imported."), kImportHelpTopic,
                       kImportTitle);
        return;
    }
    if (!imported.notes.empty()) {
        // A box stays readable: the first notes, then how many more there are.
        constexpr size_t kNotesShown = 20;
        std::string text = "Notes on the imported profile:";
        for (size_t i = 0; i < imported.notes.size() && i < kNotesShown; ++i)
            text += "\n" + imported.notes[i];
        if (imported.notes.size() > kNotesShown)
            text += "\n... and " + std::to_string(imported.notes.size() - kNotesShown) + " more";
        platform.message({kImportTitle, pathText(text), MessageIcon::Information,
                          MessageButtons::Ok, kImportHelpTopic});
    }

    importedProfile_ = *profile;
    // A fresh cell table holding the imported texts; the editor starts again at cell 1
    // and, as after "Back to prior cell", every Next shows the stored cell.
    table_.assign(imported.cells.size(), WizardCellRow{});
    for (size_t k = 0; k < imported.cells.size(); ++k) {
        table_[k].holds = WizardCellRow::Holds::Texts;
        for (size_t c = 0; c < imported.cells[k].size(); ++c)
            table_[k].texts[c] = fromLatin1(imported.cells[k][c]);
    }
    session_.flags.backNavigated = true;
    backToSpecifications_ = false;
    currentCell_ = 1;
    CellEditorScreen& e = editor();
    e.lblCellNumber->setText("1");
    e.setBeginXLocked(false);
    e.cmdBack->setEnabled(false);
    e.cmdNext2->setText("Next");
    fillBoxes(1);

    if (!imported.unitSystem.empty())
        specifications().form().unitsBox()->setCurrentText(fromLatin1(imported.unitSystem));
    specifications().form().cellNumberBox()->setText(
        fromLatin1(NumberText(static_cast<double>(imported.cells.size()))));
    enterSlopeProfileInformation();
}

} // namespace vexa
