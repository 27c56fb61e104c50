// The steps of the input file creation wizard: the specifications' checks, the cell
// editor's Next, Finish and the two Back buttons, the cell table and the save.
#pragma once

#include "io/input_file_writer.h"
#include "io/wizard_checks.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vexa {

class Session;
class WizardHeaderScreen;
class CellEditorScreen;
class ImportReviewScreen;
struct ProfileImport;
struct ProfileImportRequest;

// One row of the wizard's cell table: numbers once left with Next, the raw box texts
// once left with "Back to prior cell", nothing before either.
struct WizardCellRow
{
    enum class Holds { Nothing, Numbers, Texts } holds = Holds::Nothing;
    CellValues numbers{};
    std::array<QString, CellColumnCount> texts;
};

class InputFileWizard : public QObject
{
    Q_OBJECT
  public:
    explicit InputFileWizard(Session& session);

    // The screens, made when first asked for.
    WizardHeaderScreen& specifications();
    CellEditorScreen& editor();

    void enterSlopeProfileInformation();
    // "Import Profile...": the cells of a CSV or DXF profile into the cell table, then
    // on to the cell editor as "Enter Slope Profile Information" goes (wizard_import.cpp).
    void importProfile();
    // The import review's Finish: every cell checked in turn as Next checks it, then
    // Finish's checks and the save; a refused cell is marked in the review.
    void finishReview();
    // The import review's other way on: the cell editor at cell 1.
    void editCellsOneByOne();
    void next();
    void backToPriorCell();
    void backToSpecifications();
    // The reset: the wizard's values to their start and both screens unloaded.
    void unload();

    int cellsRemaining() const { return cellsRemaining_; }
    const std::vector<WizardCellRow>& cellTable() const { return table_; }
    const InputFileHeader& header() const { return header_; }

  private:
    void editorActivated();
    ImportReviewScreen& review();
    void showReview();
    // The review's table, as the user may have edited it, into the cell table.
    void keepReviewEdits();
    // A refused import: the refusal shown, or, when merging would help and the user
    // agrees, the request merged and checked again (true when it then passes).
    bool mergeOrRefuse(ProfileImport& checked, ProfileImportRequest& request);
    // After an import, the specifications the profile cannot give and the user has
    // not typed: asked for, with the focus on the first (false when none is missing).
    bool askForMissingSpecifications(int cells);
    void finish();
    void refuse(const WizardRefusal& refusal);
    void fillBoxes(int cell);
    void storeNumbers(int cell, const WizardBoxTexts& texts);
    WizardBoxTexts boxTexts();
    void setFinish(bool finish);
    void returnToStart();

    Session& session_;
    InputFileHeader header_;
    std::vector<WizardCellRow> table_;
    int cellsRemaining_ = 0;
    int currentCell_ = 1;
    QString lastEndX_;
    QString lastEndY_;
    bool backToSpecifications_ = false;
    // The profile the cells were last imported from (empty when typed): Finish proposes
    // its name as an input data file, in its folder.
    QString importedProfile_;
    // Set by an import, cleared when the wizard ends or the user edits cell by cell:
    // "Enter Slope Profile Information" then leads to the import review.
    bool reviewImport_ = false;
    // Set by a refusal of Next or Finish, so that the review knows where it stopped.
    std::optional<WizardField> refusedAt_;
};

} // namespace vexa
