// Finding a run setting by its option or check field, and its printed lines.
#include "io/run_setting_fields.h"

#include "model/run_settings.h"

namespace vexa {

static_assert(
    [] {
        for (size_t i = 0; i < kRunSettingFields.size(); ++i)
            if (static_cast<size_t>(kRunSettingFields[i].id) != i)
                return false;
        return true;
    }(),
    "kRunSettingFields is in the order of RunSetting");

std::optional<RunSetting> runSettingOfOption(std::string_view option)
{
    for (const RunSettingField& field : kRunSettingFields)
        if (option == field.option)
            return field.id;
    return std::nullopt;
}

std::optional<RunSetting> runSettingOfCheck(CheckField check)
{
    for (const RunSettingField& field : kRunSettingFields)
        if (check == field.check)
            return field.id;
    return std::nullopt;
}

std::vector<std::string> simulationSpecificationLines(const RunSettingTexts& texts,
                                                      const SettingUnitLabels& units,
                                                      std::string_view shape)
{
    std::vector<RunSetting> printed = {
        RunSetting::Rocks,   RunSetting::StartX,  RunSetting::StartY, RunSetting::StartCell,
        RunSetting::EndCell, RunSetting::Density, RunSetting::Shape,  RunSetting::Diameter};
    if (shape == kShapeCylindrical)
        printed.push_back(RunSetting::Length);
    if (shape == kShapeDiscoidal)
        printed.push_back(RunSetting::Thickness);
    std::vector<std::string> lines;
    for (RunSetting setting : printed) {
        const RunSettingField& field = runSettingField(setting);
        std::string line = std::string(field.printedLabel) + ":  " + texts.*field.text;
        switch (field.unit) {
        case SettingUnit::None:
            break;
        case SettingUnit::Velocity:
            line += " " + units.velocity;
            break;
        case SettingUnit::Density:
            line += " " + units.density;
            break;
        case SettingUnit::Length:
            line += " " + units.length;
            break;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace vexa
