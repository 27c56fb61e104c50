// PreviewHeaderScreen: preview part A, the specifications of the opened input file.
#pragma once

#include "ui/forms/header_form.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace vexa {

class Session;

class PreviewHeaderScreen : public QWidget
{
    Q_OBJECT
  public:
    explicit PreviewHeaderScreen(Session& session);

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
    Session& session_;
    QLabel* lblFilename;
    HeaderForm* form_;
    QPushButton* cmdContinue;
    int openingNumberOfCells_ = 0;
};

} // namespace vexa
