// The wizard's steps.
#include "ui/wizard/input_file_wizard.h"

#include "io/run_checks.h"
#include "io/save_as.h"
#include "model/display_forms.h"
#include "model/number_rules.h"
#include "ui/platform/latin_text.h"
#include "ui/platform/path_names.h"
#include "ui/shell/session.h"
#include "ui/wizard/import_review_screen.h"
#include "ui/wizard/wizard_screens.h"

namespace vexa {

namespace {

std::string bytes(const QString& s)
{
    return s.toLatin1().toStdString();
}
} // namespace

InputFileWizard::InputFileWizard(Session& session) : session_(session) {}

WizardHeaderScreen& InputFileWizard::specifications()
{
    return session_.screens().get<WizardHeaderScreen>();
}

CellEditorScreen& InputFileWizard::editor()
{
    return session_.screens().get<CellEditorScreen>();
}

void InputFileWizard::enterSlopeProfileInformation()
{
    WizardHeaderScreen& s = specifications();
    const InputSpecifications spec = s.form().fields();

    if (const CheckOutcome failure = checkWizardSpecifications(spec)) {
        auto widgetOf = [&s](CheckField field) -> QWidget* {
            const CheckFields& fields = s.form().checkFields();
            const auto it = fields.find(field);
            return it == fields.end() ? nullptr : it->second;
        };
        auto applyReset = [&] {
            if (!failure->resetText)
                return;
            if (QWidget* w = widgetOf(failure->resetField))
                setFieldText(w, latinText(*failure->resetText));
        };
        // The number of cells is emptied before its message, the other fields after.
        const bool before = failure->resetField == CheckField::NumberOfCells;
        if (before)
            applyReset();
        session_.platform().message({latinText(failure->title), latinText(failure->message),
                                     MessageIcon::Exclamation, MessageButtons::Ok,
                                     failure->helpTopic});
        if (!before)
            applyReset();
        if (QWidget* w = widgetOf(failure->focus))
            focusRefusedField(w);
        return;
    }

    const int n = static_cast<int>(numericValue(spec.numberOfCells));
    cellsRemaining_ = n;
    header_ = headerFromSpecifications(spec);
    header_.remarks = wizardRemarks(spec.remarks);

    CellEditorScreen& e = editor();
    if (reviewImport_) {
        // After an import: every cell at once, Finish at hand.
        table_.resize(static_cast<size_t>(n));
        backToSpecifications_ = false;
        showReview();
        return;
    }
    if (n < currentCell_) {
        // N was reduced below the cell being edited: go to the new last cell.
        currentCell_ = n;
        e.showCell(n);
        fillBoxes(n);
        e.setBeginXLocked(n != 1);
    }
    e.show();
    s.hide();
    table_.resize(static_cast<size_t>(n));
    if (backToSpecifications_) {
        if (n == currentCell_)
            setFinish(true);
        else
            cellsRemaining_ = n - currentCell_ + 1;
        backToSpecifications_ = false;
    }
    editorActivated();
}

void InputFileWizard::editorActivated()
{
    CellEditorScreen& e = editor();
    // By the number, not the text: "1.0" passes the checks as one cell too, and a text
    // test would leave that one cell with neither Next nor Finish working.
    if (numericValue(bytes(specifications().form().cellNumberBox()->text())) == 1)
        setFinish(true);
    e.raise();
    e.activateWindow();
    e.focusFirstBox();
}

void InputFileWizard::next()
{
    CellEditorScreen& e = editor();
    const WizardBoxTexts texts = boxTexts();
    std::optional<double> previousEndX;
    if (currentCell_ >= 2) {
        const WizardCellRow& previous = table_[static_cast<size_t>(currentCell_ - 2)];
        previousEndX = previous.holds == WizardCellRow::Holds::Texts
                           ? numericValue(bytes(previous.texts[ColEndX]))
                           : previous.numbers[ColEndX];
    }
    if (auto refusal = checkWizardCell(texts, previousEndX)) {
        refuse(*refusal);
        return;
    }
    if (cellsRemaining_ == 0) {
        finish();
        return;
    }
    if (cellsRemaining_ <= 1)
        return;

    storeNumbers(currentCell_, texts);
    --cellsRemaining_;
    ++currentCell_;
    e.showCell(currentCell_);
    lastEndX_ = latinText(texts[ColEndX]);
    lastEndY_ = latinText(texts[ColEndY]);
    e.clearBoxes();
    if (session_.fileState().navigatedBack())
        fillBoxes(currentCell_);
    e.startAt(lastEndX_, lastEndY_);
    if (cellsRemaining_ == 1)
        setFinish(true);
    e.focusFirstBox();
}

void InputFileWizard::finish()
{
    const WizardBoxTexts texts = boxTexts();
    const WizardCellRow& first = table_.front();
    const double firstBeginX = currentCell_ == 1 || first.holds == WizardCellRow::Holds::Nothing
                                   ? numericValue(texts[ColBeginX])
                               : first.holds == WizardCellRow::Holds::Texts
                                   ? numericValue(bytes(first.texts[ColBeginX]))
                                   : first.numbers[ColBeginX];
    if (auto refusal = checkWizardFinish(header_, firstBeginX, texts)) {
        refuse(*refusal);
        return;
    }
    storeNumbers(currentCell_, texts);

    // A new file has no name of its own yet; an imported one takes its profile's.
    const QString proposed =
        importedProfile_.isEmpty()
            ? QString()
            : pathText(proposedSaveName(pathBytes(importedProfile_),
                                        saveValuesFor(SaveFileKind::InputData).saveDefaultExt));
    const std::optional<QString> path = session_.saveAs(SaveFileKind::InputData, proposed);
    if (!path)
        return;
    std::vector<CellValues> rows;
    for (const WizardCellRow& row : table_) {
        CellValues values = row.numbers;
        if (row.holds == WizardCellRow::Holds::Texts)
            for (int c = 0; c < CellColumnCount; ++c)
                values[static_cast<size_t>(c)] =
                    numericValue(bytes(row.texts[static_cast<size_t>(c)]));
        rows.push_back(values);
    }
    const FileOutcome written = writeWizardInputFile(pathBytes(*path), header_, rows);
    if (!written.ok()) {
        reportWriteFailure(written, session_.saveAsPlatform());
        return;
    }
    returnToStart();
}

void InputFileWizard::refuse(const WizardRefusal& refusal)
{
    refusedAt_ = refusal.focus;
    session_.platform().error(latinText(refusal.message), refusal.helpTopic);
    if (refusal.focus != WizardField::None)
        editor().focusRefusedBox(static_cast<size_t>(refusal.focus));
}

void InputFileWizard::backToPriorCell()
{
    CellEditorScreen& e = editor();
    session_.navigateBack();
    if (currentCell_ == 2)
        e.setBeginXLocked(false);
    WizardCellRow& row = table_[static_cast<size_t>(currentCell_ - 1)];
    row.holds = WizardCellRow::Holds::Texts;
    row.texts = e.boxTexts();
    --currentCell_;
    cellsRemaining_ += cellsRemaining_ == 0 ? 2 : 1;
    e.showCell(currentCell_);
    setFinish(false);
    fillBoxes(currentCell_);
}

void InputFileWizard::backToSpecifications()
{
    if (auto* r = session_.screens().existing<ImportReviewScreen>(); r && r->isVisible())
        keepReviewEdits();
    backToSpecifications_ = true;
    editor().offerFinish(false);
    WizardHeaderScreen& s = specifications();
    s.show();
    s.raise();
    s.activateWindow();
    editor().hide();
    if (auto* r = session_.screens().existing<ImportReviewScreen>())
        r->hide();
}

void InputFileWizard::unload()
{
    importedProfile_.clear();
    session_.screens().close<WizardHeaderScreen>();
    session_.screens().close<CellEditorScreen>();
    session_.screens().close<ImportReviewScreen>();
    reviewImport_ = false;
    header_ = InputFileHeader{};
    table_.clear();
    cellsRemaining_ = 0;
    currentCell_ = 1;
    lastEndX_.clear();
    lastEndY_.clear();
    backToSpecifications_ = false;
}

void InputFileWizard::fillBoxes(int cell)
{
    const WizardCellRow* row = cell >= 1 && cell <= static_cast<int>(table_.size())
                                   ? &table_[static_cast<size_t>(cell - 1)]
                                   : nullptr;
    std::array<QString, 7> texts;
    for (size_t c = 0; c < texts.size(); ++c) {
        if (row && row->holds == WizardCellRow::Holds::Texts)
            texts[c] = row->texts[c];
        else if (row && row->holds == WizardCellRow::Holds::Numbers)
            texts[c] = latinText(numberText(row->numbers[c]));
    }
    editor().setBoxTexts(texts);
}

void InputFileWizard::storeNumbers(int cell, const WizardBoxTexts& texts)
{
    WizardCellRow& row = table_[static_cast<size_t>(cell - 1)];
    row.holds = WizardCellRow::Holds::Numbers;
    for (size_t c = 0; c < texts.size(); ++c)
        row.numbers[c] = numericValue(texts[c]);
}

WizardBoxTexts InputFileWizard::boxTexts()
{
    WizardBoxTexts texts;
    const auto edits = editor().boxTexts();
    for (size_t c = 0; c < edits.size(); ++c)
        texts[c] = bytes(edits[c]);
    return texts;
}

void InputFileWizard::setFinish(bool finish)
{
    editor().offerFinish(finish);
    if (finish)
        cellsRemaining_ = 0;
}

void InputFileWizard::returnToStart()
{
    importedProfile_.clear();
    CellEditorScreen& e = editor();
    table_.clear();
    e.clearBoxes();
    specifications().emptyBoxes();
    e.hide();
    if (auto* r = session_.screens().existing<ImportReviewScreen>())
        r->hide();
    reviewImport_ = false;
    session_.updateMainWindowEnabled();
    currentCell_ = 1;
    cellsRemaining_ = 0;
    e.showCell(1);
    e.setBeginX("0");
    e.setBeginXLocked(false);
    e.offerFinish(false);
    session_.wizardFinished();
    backToSpecifications_ = false;
    header_ = InputFileHeader{};
    lastEndX_.clear();
    lastEndY_.clear();
}

} // namespace vexa
