// The import's road: read, clean, give every cell its texts.
#include "import/profile_import.h"

#include "import/csv_profile_reader.h"
#include "import/dxf_profile_reader.h"
#include "import/profile_cleaning.h"
#include "io/file_errors.h"
#include "io/safe_write.h"
#include "model/display_forms.h"

#include <filesystem>

namespace vexa {

namespace {

// The whole file, refused when it is not a plain file or larger than limit (before it
// is read).
std::string readLimited(const std::string& path, std::size_t limit, std::string& bytes)
{
    std::error_code error;
    // A device or a pipe could be read for ever.
    if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error))
        return path + ": is not a file";
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > limit)
        return path + ": " + std::to_string(size) + " bytes, more than the " +
               std::to_string(limit) + " any profile import reads";
    const FileOutcome outcome = readWholeFile(path, bytes);
    if (!outcome.ok()) {
        const auto message = fileErrorMessage(FileErrorTable::Open, outcome.condition);
        return path + ": " + (message ? message->message : std::string("cannot be read"));
    }
    if (bytes.size() > limit)
        return path + ": more than the " + std::to_string(limit) +
               " bytes any profile import reads";
    return {};
}

} // namespace

bool isDxfPath(const std::string& path)
{
    const std::string extension = std::filesystem::path(path).extension().string();
    return extension.size() == 4 && (extension[1] | 0x20) == 'd' && (extension[2] | 0x20) == 'x' &&
           (extension[3] | 0x20) == 'f';
}

namespace {

// The profile's points read by its kind and cleaned.
ProfileReading cleanedProfile(std::string_view bytes, const ProfileImportRequest& request)
{
    const std::string& file = request.profilePath;
    const ProfileReading read =
        isDxfPath(file) ? readDxfProfile(bytes, file, request.layer) : readCsvProfile(bytes, file);
    return cleanProfile(read, file, request.merge);
}

} // namespace

ProfileImport importProfileBytes(std::string_view profileBytes, const ProfileImportRequest& request,
                                 const MaterialTable* table)
{
    ProfileImport result;
    const std::string& file = request.profilePath;
    const ProfileReading cleaned = cleanedProfile(profileBytes, request);
    result.notes = cleaned.notes;
    if (!cleaned.ok()) {
        result.error = cleaned.error;
        result.mergeWouldHelp = cleaned.mergeWouldHelp;
        return result;
    }
    const SurfaceTexts unnamed = valuesForUnnamedCells(request.wholeImport, table);
    for (size_t k = 0; k + 1 < cleaned.points.size(); ++k) {
        const ProfilePoint& begin = cleaned.points[k];
        const ProfilePoint& end = cleaned.points[k + 1];
        SurfaceTexts surface = unnamed;
        if (!begin.material.empty()) {
            const Material* material = table ? table->find(begin.material) : nullptr;
            if (!material) {
                result.error = file + ", " + begin.where + ": material '" + begin.material +
                               "' is not in " +
                               (table ? "the material table " + table->fileName
                                      : std::string("a material table (none was given)"));
                result.cells.clear();
                return result;
            }
            surface = material->values;
        }
        result.cells.push_back({surface.roughness, surface.tangential, surface.normal,
                                FileNumberText(begin.x), FileNumberText(begin.y),
                                FileNumberText(end.x), FileNumberText(end.y)});
    }
    return result;
}

namespace {

// The profile file's bytes by the limit of its kind; a refusal in error.
std::string readProfileFile(const ProfileImportRequest& request, std::string& bytes)
{
    const std::size_t limit =
        isDxfPath(request.profilePath) ? kMaxProfileDxfBytes : kMaxProfileCsvBytes;
    return readLimited(request.profilePath, limit, bytes);
}

} // namespace

ProfileImport checkProfile(const ProfileImportRequest& request)
{
    ProfileImport result;
    std::string bytes;
    if (std::string refusal = readProfileFile(request, bytes); !refusal.empty()) {
        result.error = std::move(refusal);
        return result;
    }
    const ProfileReading cleaned = cleanedProfile(bytes, request);
    result.notes = cleaned.notes;
    result.error = cleaned.error;
    result.mergeWouldHelp = cleaned.mergeWouldHelp;
    if (cleaned.ok())
        result.cells.resize(cleaned.points.size() - 1);
    return result;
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
    std::string bytes;
    if (std::string refusal = readProfileFile(request, bytes); !refusal.empty()) {
        result.error = std::move(refusal);
        return result;
    }
    return importProfileBytes(bytes, request, request.materialsPath.empty() ? nullptr : &table);
}

} // namespace vexa
