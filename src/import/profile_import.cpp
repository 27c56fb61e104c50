// The import's road: read, place, clean, give every cell its texts.
#include "import/profile_import.h"

#include "import/csv_fields.h"
#include "io/file_errors.h"
#include "io/line_reader.h"
#include "io/safe_write.h"
#include "model/display_forms.h"

#include <algorithm>
#include <filesystem>

namespace vexa {

namespace {

// The refusal of a path that is not a plain file or is larger than limit, or empty.
std::string checkLimited(const std::string& path, std::size_t limit)
{
    std::error_code error;
    // A device or a pipe could be read for ever.
    if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error))
        return path + ": is not a file";
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > limit)
        return path + ": " + std::to_string(size) + " bytes, more than the " +
               std::to_string(limit) + " any profile import reads";
    return {};
}

std::string openRefusal(const std::string& path, const FileOutcome& outcome)
{
    const auto message = fileErrorMessage(FileErrorTable::Open, outcome.condition);
    return path + ": " + (message ? message->message : std::string("cannot be read"));
}

// The whole file, refused when it is not a plain file or larger than limit (before it
// is read).
std::string readLimited(const std::string& path, std::size_t limit, std::string& bytes)
{
    if (std::string refusal = checkLimited(path, limit); !refusal.empty())
        return refusal;
    const FileOutcome outcome = readWholeFile(path, bytes);
    if (!outcome.ok())
        return openRefusal(path, outcome);
    if (bytes.size() > limit)
        return path + ": more than the " + std::to_string(limit) +
               " bytes any profile import reads";
    return {};
}

std::string listOf(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

std::string cellRange(size_t first, size_t last)
{
    return first == last ? "cell " + std::to_string(first)
                         : "cells " + std::to_string(first) + "-" + std::to_string(last);
}

// Which material the cells of each drawn piece took, and the names the table lacks.
void noteMaterials(const ProfileReading& reading, const std::vector<int>& found,
                   const std::string& file, ProfileNotes& notes)
{
    const auto& points = reading.points;
    for (size_t k = 0; k + 1 < points.size();) {
        const std::uint32_t source = points[k].source;
        size_t end = k;
        std::vector<std::string> took;
        while (end + 1 < points.size() && points[end].source == source) {
            const std::uint32_t m = points[end].material;
            const std::string name =
                found[m] > 0 ? reading.names[m] : "the values of cells without a material";
            if (std::find(took.begin(), took.end(), name) == took.end())
                took.push_back(name);
            ++end;
        }
        if (!reading.sources[source].empty())
            notes.addOfKind("pieces and their materials", file + ", " + reading.sources[source] +
                                                              ": " + cellRange(k + 1, end) +
                                                              " on " + listOf(took));
        k = end;
    }
    std::vector<std::string> missing;
    for (size_t m = 1; m < reading.names.size(); ++m)
        if (found[m] < 0)
            missing.push_back(reading.names[m]);
    if (!missing.empty())
        notes.add(file + ": " + (reading.sources.size() > 1 ? "layers" : "descriptions") +
                  " not in the material table (their cells take the values of cells without a "
                  "material): " +
                  listOf(missing));
}

ProfileImport cellsOf(ProfileReading cleaned, const ProfileImportRequest& request,
                      const MaterialTable* table)
{
    ProfileImport result;
    const std::string& file = request.profilePath;
    const SurfaceTexts unnamed = valuesForUnnamedCells(request.wholeImport, table);
    // For each name: 1 in the table, -1 not, 0 not used by a cell.
    std::vector<int> found(cleaned.names.size(), 0);
    for (size_t k = 0; k + 1 < cleaned.points.size(); ++k) {
        const ProfilePoint& begin = cleaned.points[k];
        const ProfilePoint& end = cleaned.points[k + 1];
        SurfaceTexts surface = unnamed;
        const std::string& name = cleaned.materialOf(begin);
        if (!name.empty()) {
            const Material* material = table ? table->find(name) : nullptr;
            found[begin.material] = material ? 1 : -1;
            if (material) {
                surface = material->values;
            } else if (cleaned.namesMustBeInTable) {
                result.error = file + ", " + cleaned.whereMaterialOf(begin) + ": material '" +
                               name + "' is not in " +
                               (table ? "the material table " + table->fileName
                                      : std::string("a material table (none was given)"));
                result.cells.clear();
                return result;
            }
        }
        result.cells.push_back({surface.roughness, surface.tangential, surface.normal,
                                fileNumberText(begin.x), fileNumberText(begin.y),
                                fileNumberText(end.x), fileNumberText(end.y)});
    }
    if (table && !cleaned.namesMustBeInTable)
        noteMaterials(cleaned, found, file, cleaned.notes);
    result.notes = cleaned.notes.lines(file);
    return result;
}

ProfileReading placedAndCleaned(ProfileReading read, const ProfileImportRequest& request)
{
    const std::string& file = request.profilePath;
    placeProfile(read, file, request.placement);
    return cleanProfile(std::move(read), file, request.cleaning);
}

ProfileImport refusalOf(ProfileReading& cleaned, const std::string& file)
{
    ProfileImport refused;
    refused.notes = cleaned.notes.lines(file);
    refused.error = std::move(cleaned.error);
    refused.mergeWouldHelp = cleaned.mergeWouldHelp;
    return refused;
}

ProfileImport importReading(ProfileReading read, const ProfileImportRequest& request,
                            const MaterialTable* table)
{
    ProfileReading cleaned = placedAndCleaned(std::move(read), request);
    if (!cleaned.ok())
        return refusalOf(cleaned, request.profilePath);
    return cellsOf(std::move(cleaned), request, table);
}

// A drawing's section, or a CSV's points with no unit system, imported.
ProfileImport importSection(DxfSection section, const ProfileImportRequest& request,
                            const MaterialTable* table)
{
    ProfileImport imported = importReading(std::move(section.reading), request, table);
    imported.unitSystem = section.unitSystem;
    return imported;
}

// The profile file read by its kind, a CSV as a section the drawing's units do not
// decide; a refusal to read it in the result's error.
ProfileImport readSection(const ProfileImportRequest& request, DxfSection& section)
{
    ProfileImport refused;
    const std::string& path = request.profilePath;
    if (isDxfPath(path)) {
        // A drawing is read line by line from the file: the import holds its pieces'
        // points, never the file.
        if (std::string refusal = checkLimited(path, kMaxProfileDxfBytes); !refusal.empty()) {
            refused.error = std::move(refusal);
            return refused;
        }
        LineReader lines;
        if (const FileOutcome opened = lines.open(path); !opened.ok()) {
            refused.error = openRefusal(path, opened);
            return refused;
        }
        lines.setBudget(kMaxProfileDxfBytes);
        section = readDxfProfile(lines, path, request.dxf);
        return refused;
    }
    std::string bytes;
    if (std::string refusal = readLimited(path, kMaxProfileCsvBytes, bytes); !refusal.empty()) {
        refused.error = std::move(refusal);
        return refused;
    }
    section = {readCsvProfile(bytes, path, request.columns), {}};
    return refused;
}

} // namespace

bool isDxfPath(const std::string& path)
{
    const std::string extension = std::filesystem::path(path).extension().string();
    return extension.size() == 4 && (extension[1] | 0x20) == 'd' && (extension[2] | 0x20) == 'x' &&
           (extension[3] | 0x20) == 'f';
}

ProfileImport importProfileBytes(std::string_view profileBytes, const ProfileImportRequest& request,
                                 const MaterialTable* table)
{
    const std::string& file = request.profilePath;
    if (isDxfPath(file))
        return importSection(readDxfProfile(profileBytes, file, request.dxf), request, table);
    return importReading(readCsvProfile(profileBytes, file, request.columns), request, table);
}

ProfileImport checkProfile(const ProfileImportRequest& request)
{
    DxfSection section;
    if (ProfileImport refused = readSection(request, section); !refused.ok())
        return refused;
    ProfileReading cleaned = placedAndCleaned(std::move(section.reading), request);
    if (!cleaned.ok())
        return refusalOf(cleaned, request.profilePath);
    ProfileImport checked;
    checked.notes = cleaned.notes.lines(request.profilePath);
    checked.unitSystem = section.unitSystem;
    checked.cells.resize(cleaned.points.size() - 1);
    return checked;
}

ProfileImport importProfile(const ProfileImportRequest& request)
{
    ProfileImport result;
    MaterialTable table;
    if (!request.materialsPath.empty()) {
        std::string bytes;
        if (std::string refusal = readLimited(request.materialsPath, kMaxMaterialTableBytes, bytes);
            !refusal.empty()) {
            result.error = std::move(refusal);
            return result;
        }
        MaterialTableReading reading = readMaterialTable(bytes, request.materialsPath);
        if (!reading.ok()) {
            result.error = std::move(reading.error);
            return result;
        }
        table = std::move(reading.table);
    }
    DxfSection section;
    if (ProfileImport refused = readSection(request, section); !refused.ok())
        return refused;
    return importSection(std::move(section), request,
                     request.materialsPath.empty() ? nullptr : &table);
}

} // namespace vexa
