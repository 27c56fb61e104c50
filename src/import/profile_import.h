// A whole profile import: the profile file (CSV or DXF) and the optional material
// table read, the profile placed and cleaned, and every cell's seven texts made as the
// user could have typed them. Nothing is written here; the caller's checks decide.
#pragma once

#include "import/csv_profile_reader.h"
#include "import/dxf_profile_reader.h"
#include "import/material_table.h"
#include "import/profile_cleaning.h"
#include "import/profile_placement.h"
#include "model/slope_project.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vexa {

// The largest files an import reads: 999 cells make a CSV of a few tens of kilobytes
// (a survey export of many points more), while a CAD drawing may hold much else
// besides its section.
inline constexpr std::size_t kMaxProfileCsvBytes = 1u << 20;
inline constexpr std::size_t kMaxProfileDxfBytes = 64u << 20;
inline constexpr std::size_t kMaxMaterialTableBytes = 1u << 20;

struct ProfileImportRequest
{
    std::string profilePath;   // a .dxf file is read as DXF, any other as CSV
    std::string materialsPath; // empty: no material table
    CsvColumns columns;        // CSV: which fields hold the profile
    DxfSectionOptions dxf;     // DXF: layers, gap, arc sag; and the chosen unit system
    PlacementOptions placement;
    CleaningOptions cleaning;
    WholeImportValues wholeImport;
};

struct ProfileImport
{
    // Cells 1 to N in order: roughness, tangential, normal, begin X, begin Y, end X,
    // end Y; coordinates and table values in the input file's number form.
    std::vector<CellTexts> cells;
    std::vector<std::string> notes;
    // "U.S." or "Metric" when the file decided it (a DXF drawing's units); else empty.
    std::string unitSystem;
    std::string error; // empty: imported
    // The refusal suggests merging (see ProfileReading::mergeWouldHelp).
    bool mergeWouldHelp = false;
    bool ok() const { return error.empty(); }
};

// Whether the path names a DXF file (by its extension, any case).
bool isDxfPath(const std::string& path);

ProfileImport importProfile(const ProfileImportRequest& request);

// The profile file alone read and cleaned, before a material table is asked for: its
// refusal (cells empty) or, when ok, the number of cells it makes in cells' size with
// empty texts. The material names it uses are not checked here.
ProfileImport checkProfile(const ProfileImportRequest& request);

// The same from bytes already read (the files' names only name them in messages).
ProfileImport importProfileBytes(std::string_view profileBytes, const ProfileImportRequest& request,
                                 const MaterialTable* table);

} // namespace vexa
