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
    t.units = latinText(s.units);
    t.numberOfCells = latinText(s.numberOfCells);
    for (size_t k = 0; k < t.analysisPoint.size(); ++k)
        t.analysisPoint[k] = latinText(s.analysisPointX[k]);
    t.yTop = latinText(s.initialYTop);
    t.yBase = latinText(s.initialYBase);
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
