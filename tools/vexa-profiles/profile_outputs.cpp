// Input data files and the study of the cut profiles.
#include "profile_outputs.h"

#include "import/imported_input_file.h"
#include "import/profile_import.h"
#include "io/file_errors.h"
#include "io/input_file_writer.h"
#include "io/safe_write.h"
#include "model/display_forms.h"
#include "model/number_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace vexa::profiles {

namespace {

// A line's id in a file name: letters, digits, '-', '_' and '.' kept, others '_'.
std::string fileSafe(const std::string& id)
{
    std::string safe;
    for (const char c : id)
        safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')
                    ? c
                    : '_';
    return safe.empty() ? "_" : safe;
}

std::string exact(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

} // namespace

WrittenProfile writeProfile(const Cut& cut, const std::string& lineId, const std::string& folder,
                            const OutputSettings& settings)
{
    WrittenProfile written;
    written.line = lineId;
    written.file = "line-" + fileSafe(lineId) + ".dat";
    written.points = cut.points.size();
    // The cut goes through the import as survey points would: cleaned, simplified,
    // given the table's values, then checked as the wizard checks typed cells.
    std::string csv = "x,y\n";
    for (const CutPoint& p : cut.points)
        csv += exact(p.chainage * settings.lengthScale) + "," +
               exact(p.elevation * settings.lengthScale) + "\n";
    ProfileImportRequest request;
    request.profilePath = written.file;
    request.materialsPath = settings.materialsPath;
    request.cleaning.merge = true;
    request.cleaning.simplify = settings.simplify;
    MaterialTable table;
    if (!settings.materialsPath.empty()) {
        std::string bytes;
        if (!readWholeFile(settings.materialsPath, bytes).ok()) {
            written.error = settings.materialsPath + ": cannot be read";
            return written;
        }
        MaterialTableReading reading = readMaterialTable(bytes, settings.materialsPath);
        if (!reading.ok()) {
            written.error = reading.error;
            return written;
        }
        table = std::move(reading.table);
    }
    const ProfileImport imported =
        importProfileBytes(csv, request, settings.materialsPath.empty() ? nullptr : &table);
    written.notes = imported.notes;
    if (!imported.ok()) {
        written.error = imported.error;
        return written;
    }
    written.cells = imported.cells.size();
    const double top = numericValue(imported.cells.front()[ColBeginY]);
    const double lastBegin = numericValue(imported.cells.back()[ColBeginY]);
    const double bottom = numericValue(imported.cells.back()[ColEndY]);
    const double base = std::max(top - (top - bottom) / 10, lastBegin);
    InputSpecifications specs;
    specs.units = settings.units;
    specs.numberOfCells = numberText(static_cast<double>(imported.cells.size()));
    specs.analysisPointX[0] = imported.cells.back()[ColEndX];
    specs.initialYTop = fileNumberText(top);
    specs.initialYBase = fileNumberText(base);
    specs.remarks = "Cut from " + settings.demName + " along line " + lineId;
    ImportedInputFile file;
    if (auto refusal = checkImportedSlope(specs, imported.cells, file)) {
        written.error = refusal->message +
                        (refusal->cell > 0 ? " (cell " + std::to_string(refusal->cell) + ")" : "");
        return written;
    }
    const std::string path = folder + "/" + written.file;
    if (const FileOutcome outcome =
            writeFileAtomically(path, composeWizardInputFile(file.header, file.rows));
        !outcome.ok())
        written.error = path + ": cannot be written (" + failureReason(outcome) + ")";
    return written;
}

bool writeStudy(const std::vector<WrittenProfile>& profiles, const std::string& folder,
                const std::string& diameter, std::string& error)
{
    std::string study = "input,diameter,tag.line,tag.chainage\n";
    for (const WrittenProfile& p : profiles)
        if (p.error.empty())
            study += csvField(p.file) + "," + csvField(diameter) + "," + csvField(p.line) + "," +
                     numberText(p.chainage) + "\n";
    const std::string path = folder + "/study.csv";
    if (const FileOutcome outcome = writeFileAtomically(path, study); !outcome.ok()) {
        error = path + ": cannot be written (" + failureReason(outcome) + ")";
        return false;
    }
    return true;
}

} // namespace vexa::profiles
