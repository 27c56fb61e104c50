// FinalOptionsPage, "Final Options": the end of the result sequence, with its eight buttons.
#pragma once

#include "ui/results/result_page.h"

namespace vexa {

class FinalOptionsPage : public ResultPage
{
    Q_OBJECT
  public:
    FinalOptionsPage();
};

} // namespace vexa
