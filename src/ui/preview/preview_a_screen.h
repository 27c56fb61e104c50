// PreviewHeaderScreen: preview part A, the specifications of the opened input file.
#pragma once

#include "model/slope_project.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace vexa {

class Session;

// The units list; opening it counts as a change of the file.
class UnitsComboBox : public QComboBox
{
    Q_OBJECT
  public:
    using QComboBox::QComboBox;
    void showPopup() override;

  signals:
    void popupOpened();
};

class PreviewHeaderScreen : public QWidget
{
    Q_OBJECT
  public:
    explicit PreviewHeaderScreen(Session& session);

    QLabel* lblFilename;
    UnitsComboBox* cboUnits;
    QLineEdit* txtCellNumberAnswer;
    QLineEdit* txtAnalysisPointXAnswer1;
    QLineEdit* txtAnalysisPointXAnswer2;
    QLineEdit* txtAnalysisPointXAnswer3;
    QLineEdit* txtInitialYTopAnswer;
    QLineEdit* txtInitialYBaseAnswer;
    QPlainTextEdit* txtRemarks;
    QPushButton* cmdContinue;

    // Fills the fields from the project's header texts (after a reader).
    void fillFromProject();
    // The fields into the session's model and the project's header texts (on every edit).
    void storeFields();
    int openingNumberOfCells() const { return openingNumberOfCells_; }

    void continueClicked();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    InputSpecifications fields() const;

    Session& session_;
    int openingNumberOfCells_ = 0;
};

} // namespace vexa
