// The two screens of the input file creation wizard: their controls only; the steps
// between them are InputFileWizard's.
#pragma once

#include "ui/forms/header_form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace vexa {

class Session;
class InputFileWizard;

class WizardHeaderScreen : public QWidget
{
    Q_OBJECT
  public:
    WizardHeaderScreen(Session& session, InputFileWizard& wizard);

    // The header fields (shared with preview part A).
    HeaderForm& form() { return *form_; }

    void emptyBoxes();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    HeaderForm* form_;
    QPushButton* cmdImportProfile;
    QPushButton* cmdNext;
};

class CellEditorScreen : public QWidget
{
    Q_OBJECT
  public:
    CellEditorScreen(Session& session, InputFileWizard& wizard);

    // The seven boxes' texts in file order (roughness ... End Y).
    std::array<QString, 7> boxTexts() const;
    void setBoxTexts(const std::array<QString, 7>& texts);
    void clearBoxes();
    // The cell shown: its number, and Back from cell 2 on.
    void showCell(int cell);
    // A new cell starts where the one before ended, Begin X locked; a revisited cell
    // keeps its Begin Y.
    void startAt(const QString& beginX, const QString& beginY);
    void setBeginX(const QString& beginX);
    void setBeginXLocked(bool locked);
    bool beginXLocked() const;
    // "Finish" in place of "Next" on the last cell.
    void offerFinish(bool finish);
    void focusFirstBox();
    // A refused box, by its place in file order.
    void focusRefusedBox(size_t box);

  private:
    std::array<QLineEdit*, 7> boxes() const;

    QLineEdit* txtHeading;
    QLabel* lblCellNumber;
    QLineEdit* txtSurfaceRoughness;
    QLineEdit* txtTangentialCoefficient;
    QLineEdit* txtNormalCoefficient;
    QLineEdit* txtBeginX;
    QLineEdit* txtBeginY;
    QLineEdit* txtEndX;
    QLineEdit* txtEndY;
    QLabel* lblRoughnessNote;
    QLabel* lblEnterNote;
    QPushButton* cmdEditInputFileSpecifications;
    QPushButton* cmdBack;
    QPushButton* cmdNext2;
};

// The fixed heading line of the cell editor.
extern const char* const kCellEditorHeading;

} // namespace vexa
