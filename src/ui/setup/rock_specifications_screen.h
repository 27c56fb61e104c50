// RockSpecificationsScreen: number of rocks, starting velocities, density,
// starting cell and shape of the run.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <string>

namespace vexa {

class Session;

class RockSpecificationsScreen : public QWidget
{
    Q_OBJECT
  public:
    explicit RockSpecificationsScreen(Session& session);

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

    // The shape text stored by the last accepted Continue (the run settings' shape).
    const std::string& acceptedShape() const { return acceptedShape_; }
    // Set by Back: the project has reached this screen, so the preview's Continue does
    // not put the defaults back.
    bool reachedBefore = false;

    void revertToDefaults();
    void continueClicked();
    void backClicked();

  signals:
    // Back: the screen before this one (preview part B) is shown again.
    void backRequested();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Session& session_;
    std::string acceptedShape_ = "Spherical";
};

} // namespace vexa
