// The line boxes of a set-up screen, each made from its row of the run settings' table:
// its objectName and label, the text of the set-up model it shows and writes, and the
// check field a failure points at.
#pragma once

#include "io/run_setting_fields.h"
#include "ui/forms/check_feedback.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <utility>
#include <vector>

namespace vexa {

class SettingBoxes
{
  public:
    // A labelled box of the setting in row `row` of the grid.
    QLineEdit* add(QGridLayout* grid, int row, RunSetting setting, QLabel** label = nullptr);
    // Each box's text into its field of `texts`, and back.
    void store(RunSettingTexts& texts) const;
    void fill(const RunSettingTexts& texts) const;
    // The boxes by their check fields, for showCheckFailure.
    CheckFields checkFields() const;
    std::vector<QLineEdit*> boxes() const;

  private:
    std::vector<std::pair<const RunSettingField*, QLineEdit*>> boxes_;
};

} // namespace vexa
