// The printed input pages' texts from the report texts.
#include "ui/pages/input_page_texts.h"

#include "ui/platform/latin_text.h"
#include "ui/platform/path_names.h"

namespace vexa {

InputFileTexts inputFileTexts(const ReportTexts& texts)
{
    const InputSpecifications& s = texts.specifications;
    InputFileTexts t;
    t.filePath = pathText(texts.currentPath);
    for (const std::string& line : inputSpecificationLines(s, PointLabelStyle::PrintedPage))
        t.specificationLines << latinText(line);
    t.remarks = latinText(s.remarks);
    t.cellCount = static_cast<int>(texts.cells.size());
    t.cellRow = [cells = texts.cells](int cell) {
        QStringList row;
        if (cell < 1 || static_cast<size_t>(cell) > cells.size())
            return row;
        for (const std::string& text : cells[static_cast<size_t>(cell - 1)])
            row << latinText(text);
        return row;
    };
    return t;
}

SimulationSpecificationsTexts simulationSpecificationsTexts(const ReportTexts& texts)
{
    const RunSettingTexts& s = texts.settings;
    SimulationSpecificationsTexts t;
    t.filePath = pathText(texts.currentPath);
    for (const std::string& line :
         simulationSpecificationLines(s, settingUnitLabels(texts), s.shape))
        t.lines << latinText(line);
    return t;
}

} // namespace vexa
