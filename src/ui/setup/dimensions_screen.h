// DimensionsScreen: the rock's dimensions for its shape and the ending cell; its
// "Begin Rock-Fall Simulation" starts the run.
#pragma once

#include "ui/setup/setting_boxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace vexa {

class Session;
struct RunSettings;

class DimensionsScreen : public QWidget
{
    Q_OBJECT
  public:
    explicit DimensionsScreen(Session& session);

    void backClicked();
    void startClicked();

  signals:
    // "Print Simulation Specifications" (the printing family prints them).
    void printRequested();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The length and thickness boxes with their labels.
    void setLengthEnabled(bool enabled);
    void setThicknessEnabled(bool enabled);
    // The fields into the session's set-up model (on every edit), and back.
    void storeFields();
    void fillFromModel();

    Session& session_;
    SettingBoxes boxes_;
    QLineEdit* txtDiameter;
    QLineEdit* txtLength;
    QLineEdit* txtThickness;
    QLineEdit* txtEndingCellNumber;
    QLabel* lblDiameter;
    QLabel* lblLength;
    QLabel* lblThickness;
    QLabel* lblDiameterUnits;
    QLabel* lblLengthUnits;
    QLabel* lblThicknessUnits;
    QPushButton* cmdPrint;
    QPushButton* cmdBack;
    QPushButton* cmdStart;
};

// The run settings from the set-up model, with the shape the rock screen accepted.
RunSettings gatherRunSettings(Session& session);

} // namespace vexa
