// The material table of a profile import: "material,surface roughness,tangential
// coefficient,normal coefficient" per line, with an optional header row, and the
// values each cell of the import takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// A cell's three surface values as the texts the cell editor would hold.
struct SurfaceTexts
{
    std::string roughness;
    std::string tangential;
    std::string normal;
};

struct Material
{
    std::string name;
    SurfaceTexts values;
};

struct MaterialTable
{
    std::string fileName;
    std::vector<Material> materials;
    // By name, ignoring case; nothing when the table has no such row.
    const Material* find(std::string_view name) const;
};

// The row name whose values serve cells without a material when none are given for
// the whole import.
inline constexpr const char* kDefaultMaterialName = "default";

struct MaterialTableReading
{
    MaterialTable table;
    std::string error; // empty: read
    bool ok() const { return error.empty(); }
};

// Each value must be a finite number (the cell checks then judge its range); a name may
// appear once only. The numbers become texts in the form the input file holds them.
MaterialTableReading readMaterialTable(std::string_view bytes, const std::string& fileName);

// The values given for the whole import, each optional.
struct WholeImportValues
{
    std::optional<std::string> roughness;
    std::optional<std::string> tangential;
    std::optional<std::string> normal;
};

// The values of a cell without a material: each given whole-import value, else the
// table's "default" row, else an empty text for the user (or the checks) to see.
SurfaceTexts valuesForUnnamedCells(const WholeImportValues& given, const MaterialTable* table);

} // namespace vexa
