// BarrierResultPage, "Barrier": one page per barrier of a design after the analysis
// points' pages, with its counts, impact values, design check and two distributions.
#pragma once

#include "ui/pages/barrier_page_texts.h"
#include "ui/results/result_window.h"

class QLabel;
class QPushButton;
class QChartView;

namespace vexa {

class BarrierResultPage : public ResultWindow
{
    Q_OBJECT
  public:
    BarrierResultPage();

    void fill(const BarrierPageTexts& texts);
    // The control the page gives the focus when shown.
    QWidget* focusControl() const;

  signals:
    void nextClicked();
    void backClicked();
    void printClicked();

  private:
    QLabel* lblBarrier;
    QChartView* chtEnergy;
    QChartView* chtHeight;
    QPushButton* cmdPrint;
    QPushButton* cmdBack;
    QPushButton* cmdNext;
};

} // namespace vexa
