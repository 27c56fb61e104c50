// BarrierResultPage, "Barrier": one page per barrier of a design after the analysis
// points' pages, with its counts, impact values, design check and two distributions.
#pragma once

#include "ui/pages/barrier_page_texts.h"
#include "ui/results/result_page.h"

class QLabel;
class QChartView;

namespace vexa {

class BarrierResultPage : public ResultPage
{
    Q_OBJECT
  public:
    BarrierResultPage();

    void fill(const BarrierPageTexts& texts);

  private:
    QLabel* barrierLines_;
    QChartView* energyChart_;
    QChartView* heightChart_;
};

} // namespace vexa
