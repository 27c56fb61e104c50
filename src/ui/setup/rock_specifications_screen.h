// RockSpecificationsScreen: number of rocks, starting velocities, density,
// starting cell and shape of the run.
#pragma once

#include "ui/setup/setting_boxes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace vexa {

class Session;

class RockSpecificationsScreen : public QWidget
{
    Q_OBJECT
  public:
    explicit RockSpecificationsScreen(Session& session);

    void revertToDefaults();
    void continueClicked();
    void backClicked();

  signals:
    // Back: the screen before this one (preview part B) is shown again.
    void backRequested();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The fields into the session's set-up model (on every edit), and back.
    void storeFields();
    void fillFromModel();

    Session& session_;
    SettingBoxes boxes_;
    QLineEdit* txtNumberOfRocks;
    QLineEdit* txtStartX;
    QLineEdit* txtStartY;
    QLineEdit* txtRockDensity;
    QLineEdit* txtStartingCellNumber;
    QComboBox* cboShape;
    QLabel* lblXVelocityUnits;
    QLabel* lblYVelocityUnits;
    QLabel* lblDensityUnits;
    QPushButton* cmdRevert;
    QPushButton* cmdBack;
    QPushButton* cmdContinue;
};

} // namespace vexa
