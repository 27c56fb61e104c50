// The set-up screens' setting boxes, made and kept by the run settings' table.
#include "ui/setup/setting_boxes.h"

#include "ui/forms/form_helpers.h"

namespace vexa {

QLineEdit* SettingBoxes::add(QGridLayout* grid, int row, RunSetting setting, QLabel** label)
{
    const RunSettingField& field = runSettingField(setting);
    QLineEdit* box = addLineField(grid, row, field.control, field.screenLabel, label);
    boxes_.emplace_back(&field, box);
    return box;
}

void SettingBoxes::store(RunSettingTexts& texts) const
{
    for (const auto& [field, box] : boxes_)
        texts.*field->text = latin1(box->text());
}

void SettingBoxes::fill(const RunSettingTexts& texts) const
{
    for (const auto& [field, box] : boxes_)
        showText(box, texts.*field->text);
}

CheckFields SettingBoxes::checkFields() const
{
    CheckFields fields;
    for (const auto& [field, box] : boxes_)
        fields[field->check] = box;
    return fields;
}

std::vector<QLineEdit*> SettingBoxes::boxes() const
{
    std::vector<QLineEdit*> all;
    for (const auto& entry : boxes_)
        all.push_back(entry.second);
    return all;
}

} // namespace vexa
