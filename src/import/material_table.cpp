// Reading the material table and choosing the values of unnamed cells.
#include "import/material_table.h"

#include "import/csv_fields.h"
#include "model/display_forms.h"

namespace vexa {

const Material* MaterialTable::find(std::string_view name) const
{
    for (const Material& material : materials)
        if (sameName(material.name, name))
            return &material;
    return nullptr;
}

MaterialTableReading readMaterialTable(std::string_view bytes, const std::string& fileName)
{
    static const char* const kColumns[] = {"surface roughness", "tangential coefficient",
                                           "normal coefficient"};
    MaterialTableReading reading;
    reading.table.fileName = fileName;
    const std::vector<CsvLine> lines = csvLines(bytes);
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t lineNumber = lines[i].number;
        const std::vector<std::string>& fields = lines[i].fields;
        double values[3] = {};
        NumberField outcomes[3] = {NumberField::NotANumber, NumberField::NotANumber,
                                   NumberField::NotANumber};
        for (size_t c = 0; c < 3 && c + 1 < fields.size(); ++c)
            outcomes[c] = strictNumber(fields[c + 1], values[c]);
        const bool header = i == 0 && fields.size() >= 2 &&
                            outcomes[0] == NumberField::NotANumber && !fields[1].empty();
        if (header)
            continue;
        if (fields.size() != 4) {
            reading.error = atLine(fileName, lineNumber,
                                   fieldCountProblem("material,surface roughness,tangential "
                                                     "coefficient,normal coefficient",
                                                     fields.size()));
            return reading;
        }
        if (fields[0].empty()) {
            reading.error = atLine(fileName, lineNumber, "the material has no name");
            return reading;
        }
        if (reading.table.find(fields[0])) {
            reading.error =
                atLine(fileName, lineNumber, "material '" + fields[0] + "' is named twice");
            return reading;
        }
        std::string texts[3];
        for (size_t c = 0; c < 3; ++c) {
            if (outcomes[c] != NumberField::Number) {
                reading.error = atLine(fileName, lineNumber,
                                       numberFieldProblem(outcomes[c], kColumns[c], fields[c + 1]));
                return reading;
            }
            texts[c] = fileNumberText(values[c]);
        }
        reading.table.materials.push_back({fields[0], {texts[0], texts[1], texts[2]}});
    }
    if (reading.table.materials.empty())
        reading.error = fileName + ": holds no materials (expected lines of material,surface "
                                   "roughness,tangential coefficient,normal coefficient)";
    return reading;
}

SurfaceTexts valuesForUnnamedCells(const WholeImportValues& given, const MaterialTable* table)
{
    SurfaceTexts values;
    if (const Material* fallback = table ? table->find(kDefaultMaterialName) : nullptr)
        values = fallback->values;
    if (given.roughness)
        values.roughness = *given.roughness;
    if (given.tangential)
        values.tangential = *given.tangential;
    if (given.normal)
        values.normal = *given.normal;
    return values;
}

} // namespace vexa
