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

    // The seven boxes in file order (roughness ... End Y).
    std::array<QLineEdit*, 7> boxes() const;
    void setBeginXLocked(bool locked);
    bool beginXLocked() const { return txtBeginX->isReadOnly(); }
};

// The fixed heading line of the cell editor.
extern const char* const kCellEditorHeading;

} // namespace vexa
