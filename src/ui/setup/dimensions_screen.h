// DimensionsScreen: the rock's dimensions for its shape and the ending cell; its
// "Begin Rock-Fall Simulation" starts the run.
#pragma once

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

    // Set by Back, cleared by the next accepted Continue of the rock screen.
    bool DimensionsBack = false;

    void setLengthEnabled(bool enabled);
    void setThicknessEnabled(bool enabled);
    void backClicked();
    void startClicked();

  signals:
    // "Print Simulation Specifications" (the printing family prints them).
    void printRequested();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Session& session_;
};

// The run settings from the fields of both setup screens.
RunSettings gatherRunSettings(Session& session);

} // namespace vexa
