// FinalOptionsPage, "Final Options": the end of the result sequence, with its eight buttons.
#pragma once

#include "ui/results/result_window.h"

class QLabel;
class QPushButton;

namespace vexa {

class FinalOptionsPage : public ResultWindow
{
    Q_OBJECT
  public:
    FinalOptionsPage();

    QLabel* Picture1;
    QPushButton* cmdBack;
    QPushButton* cmdAgain;
    QPushButton* cmdSave;
    QPushButton* cmdSaveDoc;
    QPushButton* cmdGoTo;
    QPushButton* cmdClose;
    QPushButton* cmdSavePdf;

  signals:
    // "Save Design File": the slope, the settings and the barriers as a design file.
    void saveDesignRequested();
};

} // namespace vexa
