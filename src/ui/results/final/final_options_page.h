// FinalOptionsPage, "Final Options": the end of the result sequence, with its seven buttons.
#pragma once

#include "ui/results/result_page.h"

class QLabel;
class QPushButton;

namespace vexa {

class FinalOptionsPage : public ResultPage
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
};

} // namespace vexa
