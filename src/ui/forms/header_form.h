// The header fields of an input data file (units, number of cells, analysis points,
// starting zone, remarks) as the wizard's first screen and preview part A show them: the
// controls with their objectNames and order, and the one map between the fields of
// InputSpecifications and the controls. Each screen keeps its own buttons, Enter order
// and way of showing a failed check.
#pragma once

#include "model/slope_project.h"
#include "ui/forms/check_feedback.h"

#include <QComboBox>
#include <QList>
#include <QWidget>

#include <array>

class QLineEdit;
class QPlainTextEdit;

namespace vexa {

// The units list; opening it counts as a change of the file on preview part A.
class UnitsComboBox : public QComboBox
{
    Q_OBJECT
  public:
    using QComboBox::QComboBox;
    void showPopup() override;

  signals:
    void popupOpened();
};

class HeaderForm : public QWidget
{
    Q_OBJECT
  public:
    // The wizard's labelled form of narrow boxes in named frames, or preview part A's
    // grid of named labels and wider boxes.
    enum class Style { Wizard, Preview };
    explicit HeaderForm(Style style, QWidget* parent = nullptr);

    InputSpecifications fields() const;
    // Puts the texts into the boxes (the units as the units box's text).
    void fill(const InputSpecifications& specs);
    // "U.S." chosen, every other box empty.
    void clear();

    // The boxes by the check field they stand for (the remarks stand for none).
    const CheckFields& checkFields() const { return checkFields_; }
    // Every box in order: units, number of cells, the three points, top, base, remarks.
    QList<QWidget*> boxes() const;
    // The label of a line box's check field ("" for a field the form has no line for).
    static QString labelOf(CheckField field);
    UnitsComboBox* unitsBox() const { return units_; }
    QLineEdit* cellNumberBox() const { return lines_[0]; }

  signals:
    // A box's text changed, by the user or by fill() and clear().
    void edited();

  private:
    void layOutForWizard();
    void layOutForPreview();

    UnitsComboBox* units_;
    std::array<QLineEdit*, 6> lines_;
    QPlainTextEdit* remarks_;
    CheckFields checkFields_;
};

} // namespace vexa
