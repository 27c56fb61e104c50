// The wizard's "Import Profile...": the profile checked, then the material table asked
// for, the cells imported into the cell table as texts, as if typed and left with "Back
// to prior cell", and the import review with every cell and Finish at once.
#include "ui/wizard/input_file_wizard.h"

#include "import/profile_import.h"
#include "model/display_forms.h"
#include "model/number_rules.h"
#include "ui/forms/check_feedback.h"
#include "ui/platform/path_names.h"
#include "ui/platform/platform.h"
#include "ui/shell/session.h"
#include "ui/wizard/import_review_screen.h"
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
        return numericValue(i.cells.back()[ColEndY]) > numericValue(i.cells.front()[ColBeginY]);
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
                            numberText(kOfferedTolerance) +
                            " of every point? Survey noise acts as roughness the slope does "
                            "not have.")) {
        request.cleaning.simplify = kOfferedTolerance;
        imported = vexa::importProfile(request);
    }
    return imported;
}

} // namespace

bool InputFileWizard::mergeOrRefuse(ProfileImport& checked, ProfileImportRequest& request)
{
    Platform& platform = session_.platform();
    if (!checked.mergeWouldHelp) {
        platform.error(pathText(checked.error + "\nNothing was imported."), kImportHelpTopic,
                       kImportTitle);
        return false;
    }
    const QString question =
        pathText(checked.error) + "\n\nMerge straight runs of cells of one material into one cell?";
    if (platform.message({kImportTitle, question, MessageIcon::Question, MessageButtons::YesNo,
                          kImportHelpTopic}) != MessageButton::Yes)
        return false;
    request.cleaning.merge = true;
    checked = checkProfile(request);
    if (checked.ok())
        return true;
    platform.error(pathText(checked.error + "\nNothing was imported."), kImportHelpTopic,
                   kImportTitle);
    return false;
}

void InputFileWizard::importProfile()
{
    Platform& platform = session_.platform();
    const std::optional<QString> profile = platform.openFileDialog(
        {kImportTitle, "Profile (*.csv *.dxf)|*.csv *.dxf|All Files (*.*)|*.*", "csv", {}});
    if (!profile)
        return;
    // Paths go to the file system, and come back in messages, in its own encoding.
    ProfileImportRequest request;
    request.profilePath = pathBytes(*profile);
    // A drawing that states its units is converted to the units chosen on this screen.
    const std::string units = specifications().form().unitsBox()->currentText().toStdString();
    if (units == "U.S." || units == "Metric")
        request.dxf.units = units;
    // A profile that cannot be imported is refused before a material table is asked for.
    ProfileImport checked = checkProfile(request);
    if (!checked.ok() && !mergeOrRefuse(checked, request))
        return;

    // Cancelling the second dialog means: no material table.
    const std::optional<QString> table = platform.openFileDialog(
        {"Material Table (Cancel for none)", "Material Table (*.csv)|*.csv", "csv", {}});
    request.materialsPath = table ? pathBytes(*table) : std::string();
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
    session_.navigateBack();
    backToSpecifications_ = false;
    reviewImport_ = true;
    currentCell_ = 1;
    CellEditorScreen& e = editor();
    e.showCell(1);
    e.setBeginXLocked(false);
    e.offerFinish(false);
    fillBoxes(1);

    if (!imported.unitSystem.empty())
        specifications().form().unitsBox()->setCurrentText(fromLatin1(imported.unitSystem));
    const int cells = static_cast<int>(imported.cells.size());
    specifications().form().cellNumberBox()->setText(
        fromLatin1(numberText(static_cast<double>(cells))));
    if (askForMissingSpecifications(cells))
        return;
    enterSlopeProfileInformation();
}

bool InputFileWizard::askForMissingSpecifications(int cells)
{
    WizardHeaderScreen& s = specifications();
    const InputSpecifications spec = s.form().fields();
    const std::pair<const std::string*, CheckField> wanted[] = {
        {&spec.analysisPointX[0], CheckField::AnalysisPointX1},
        {&spec.initialYTop, CheckField::InitialYTop},
        {&spec.initialYBase, CheckField::InitialYBase}};
    const CheckFields& fields = s.form().checkFields();
    QStringList missing;
    QWidget* first = nullptr;
    for (const auto& [text, field] : wanted) {
        if (!text->empty())
            continue;
        const auto it = fields.find(field);
        if (it == fields.end())
            continue;
        if (!first)
            first = it->second;
        missing << HeaderForm::labelOf(field);
    }
    if (missing.isEmpty())
        return false;
    session_.platform().message(
        {kImportTitle,
         QStringLiteral("The profile gives the %1 cells. Please enter what it cannot give:\n%2\n"
                        "then press \"Enter Slope Profile Information\" to review the cells.")
             .arg(cells)
             .arg(missing.join("\n")),
         MessageIcon::Information, MessageButtons::Ok, kImportHelpTopic});
    s.show();
    s.raise();
    s.activateWindow();
    first->setFocus();
    return true;
}

ImportReviewScreen& InputFileWizard::review()
{
    return session_.screens().get<ImportReviewScreen>();
}

void InputFileWizard::showReview()
{
    std::vector<std::array<QString, CellColumnCount>> cells;
    for (size_t k = 0; k < table_.size(); ++k) {
        std::array<QString, CellColumnCount> row;
        const WizardCellRow& stored = table_[k];
        for (size_t c = 0; c < row.size(); ++c)
            row[c] = stored.holds == WizardCellRow::Holds::Texts ? stored.texts[c]
                     : stored.holds == WizardCellRow::Holds::Numbers
                         ? fromLatin1(numberText(stored.numbers[c]))
                         : QString();
        cells.push_back(row);
    }
    ImportReviewScreen& r = review();
    r.setCells(cells);
    editor().hide();
    specifications().hide();
    r.show();
    r.raise();
    r.activateWindow();
    r.focusFinish();
}

void InputFileWizard::keepReviewEdits()
{
    const auto cells = review().cells();
    for (size_t k = 0; k < cells.size() && k < table_.size(); ++k) {
        table_[k].holds = WizardCellRow::Holds::Texts;
        table_[k].texts = cells[k];
    }
}

void InputFileWizard::finishReview()
{
    // The table as the user left it, walked from cell 1 as Next would walk it.
    keepReviewEdits();
    const std::vector<WizardCellRow> asLeft = table_;
    currentCell_ = 1;
    cellsRemaining_ = static_cast<int>(table_.size());
    setFinish(cellsRemaining_ == 1);
    fillBoxes(1);
    editor().setBeginXLocked(false);
    refusedAt_.reset();
    for (;;) {
        const bool finishing = cellsRemaining_ == 0;
        const int before = currentCell_;
        next();
        if (table_.empty())
            return; // written: the wizard is back at its start
        if (refusedAt_ || finishing || currentCell_ == before)
            break; // refused, or the save cancelled
    }
    // Back to the review with the texts as they were, a refused one marked.
    const int stoppedAt = currentCell_;
    table_ = asLeft;
    showReview();
    if (refusedAt_)
        review().markCell(stoppedAt,
                          *refusedAt_ == WizardField::None ? -1 : static_cast<int>(*refusedAt_));
}

void InputFileWizard::editCellsOneByOne()
{
    reviewImport_ = false;
    review().hide();
    currentCell_ = 1;
    cellsRemaining_ = static_cast<int>(table_.size());
    CellEditorScreen& e = editor();
    e.showCell(1);
    e.setBeginXLocked(false);
    setFinish(cellsRemaining_ == 1);
    fillBoxes(1);
    e.show();
    editorActivated();
}

} // namespace vexa
