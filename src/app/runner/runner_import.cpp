// The runner's profile import.
#include "app/runner/runner_import.h"

#include "app/runner/runner.h"
#include "app/runner/same_file.h"
#include "import/csv_fields.h"
#include "import/imported_input_file.h"
#include "import/profile_import.h"
#include "io/input_file_reader.h"
#include "model/display_forms.h"

#include <algorithm>
#include <ostream>

namespace vexa::runner {

namespace {

std::vector<std::string> commaParts(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 1;
    }
}

int refusedOption(std::ostream& err, const std::string& reason)
{
    err << "vexa-run: " << reason << "\n";
    return ExitRefused;
}

// A length option: a finite number, greater than 0 unless zero is allowed.
bool lengthOption(const std::optional<std::string>& text, const char* option, bool zeroAllowed,
                  std::optional<double>& value, std::ostream& err)
{
    if (!text)
        return true;
    double number = 0;
    if (strictNumber(*text, number) != NumberField::Number || number < 0 ||
        (number == 0 && !zeroAllowed)) {
        refusedOption(err, std::string(option) + " needs a length " +
                               (zeroAllowed ? "of 0 or more" : "greater than 0") + ", not '" +
                               *text + "'");
        return false;
    }
    value = number;
    return true;
}

// The import's request from the options; false when an option was refused.
bool requestFrom(const RunnerOptions& o, ProfileImportRequest& request, std::ostream& err)
{
    request.profilePath = *o.importProfile;
    request.materialsPath = o.materials.value_or("");
    if (o.layer)
        request.dxf.layers = commaParts(*o.layer);
    request.dxf.units = o.units.value_or("");
    std::optional<double> gap, arcSag, shift;
    if (!lengthOption(o.gap, "--gap", true, gap, err) ||
        !lengthOption(o.arcSag, "--arc-sag", false, arcSag, err) ||
        !lengthOption(o.simplify, "--simplify", false, request.cleaning.simplify, err))
        return false;
    request.dxf.gap = gap.value_or(request.dxf.gap);
    request.dxf.arcSag = arcSag.value_or(request.dxf.arcSag);
    if (o.shiftX) {
        double number = 0;
        if (strictNumber(*o.shiftX, number) != NumberField::Number) {
            refusedOption(err, "--shift-x needs a number, not '" + *o.shiftX + "'");
            return false;
        }
        request.placement.shiftX = number;
    }
    std::string error;
    if (o.columns && !parseCsvColumns(*o.columns, request.columns, error)) {
        refusedOption(err, error);
        return false;
    }
    request.placement.reverse = o.reverse;
    request.cleaning.merge = o.merge;
    request.cleaning.monotone = o.monotone;
    request.wholeImport = {o.roughness, o.tangential, o.normal};
    return true;
}

// The specifications screen's texts from the options.
bool specificationsFrom(const RunnerOptions& o, size_t cells, const std::string& units,
                        InputSpecifications& specs, std::ostream& err)
{
    specs.units = o.units.value_or(units.empty() ? "U.S." : units);
    specs.numberOfCells = numberText(static_cast<double>(cells));
    if (o.points) {
        const std::vector<std::string> points = commaParts(*o.points);
        if (points.size() > 3) {
            refusedOption(err,
                          "--points takes at most three X coordinates, not '" + *o.points + "'");
            return false;
        }
        specs.analysisPointX[0] = points[0];
        specs.analysisPointX[1] = points.size() > 1 ? points[1] : "";
        specs.analysisPointX[2] = points.size() > 2 ? points[2] : "";
    }
    if (o.startZone) {
        const std::vector<std::string> zone = commaParts(*o.startZone);
        if (zone.size() != 2) {
            refusedOption(err, "--start-zone takes TOP,BASE, not '" + *o.startZone + "'");
            return false;
        }
        specs.initialYTop = zone[0];
        specs.initialYBase = zone[1];
    }
    specs.remarks = o.remarks.value_or("");
    return true;
}

// "imported cell 3, from (0, 210) to (40, -5), roughness 1", the values a check refused
// among them.
std::string importedCellText(const std::vector<CellTexts>& cells, int cell)
{
    const CellTexts& c = cells[static_cast<size_t>(cell - 1)];
    return "imported cell " + std::to_string(cell) + ", from (" + c[ColBeginX] + ", " +
           c[ColBeginY] + ") to (" + c[ColEndX] + ", " + c[ColEndY] + "), roughness '" +
           c[ColRoughness] + "', tangential '" + c[ColTangential] + "', normal '" + c[ColNormal] +
           "'";
}

} // namespace

const char* importOptionClash(const RunnerOptions& o)
{
    const bool importOnly = o.materials || o.layer || o.units || o.startZone || o.points ||
                            o.roughness || o.tangential || o.normal || o.remarks || o.writeInput ||
                            o.merge || o.columns || o.gap || o.arcSag || o.shiftX || o.simplify ||
                            o.reverse || o.monotone;
    if (!o.importProfile)
        return importOnly ? "the profile import options need --import PROFILE" : nullptr;
    if ((o.layer || o.gap || o.arcSag) && !isDxfPath(*o.importProfile))
        return "--layer, --gap and --arc-sag are for a DXF profile (a .dxf file)";
    if (o.columns && isDxfPath(*o.importProfile))
        return "--columns chooses the fields of a CSV profile, not of a DXF drawing";
    const bool runs =
        std::any_of(o.settings.begin(), o.settings.end(),
                    [](const std::optional<std::string>& text) { return text.has_value(); }) ||
        !o.resultsPath.empty() || !o.reportPath.empty();
    if (o.writeInput && runs)
        return "--write-input writes the input file only; run that file with its own options";
    const std::string writeInput = o.writeInput.value_or("");
    const std::string materials = o.materials.value_or("");
    if (sameFile(*o.importProfile, writeInput) || sameFile(materials, writeInput))
        return "--write-input names a file of the import; choose another name";
    for (const std::string* output : {&o.resultsPath, &o.reportPath})
        if (sameFile(*output, *o.importProfile) || sameFile(*output, materials))
            return "--results or --report names a file of the import; choose another name";
    return nullptr;
}

int importSlope(const RunnerOptions& o, SlopeProject& project, ImportedInputFile& file,
                std::ostream& err)
{
    ProfileImportRequest request;
    if (!requestFrom(o, request, err))
        return ExitRefused;
    const ProfileImport imported = importProfile(request);
    for (const std::string& note : imported.notes)
        err << "vexa-run: note: " << note << "\n";
    if (!imported.ok()) {
        err << "vexa-run: " << imported.error << "\n  nothing was written\n";
        return ExitFileError;
    }

    InputSpecifications specs;
    if (!specificationsFrom(o, imported.cells.size(), imported.unitSystem, specs, err))
        return ExitRefused;
    if (auto refusal = checkImportedSlope(specs, imported.cells, file)) {
        err << "vexa-run: Error: " << refusal->message << "\n  (help topic " << refusal->helpTopic
            << "; "
            << (refusal->cell > 0 ? importedCellText(imported.cells, refusal->cell)
                                  : std::string("options --units, --points, --start-zone"))
            << ")\n  nothing was written\n";
        return ExitRefused;
    }

    // The run opens the file the wizard would have written.
    if (!readCurrentInputFile(composeWizardInputFile(file.header, file.rows), project).ok()) {
        err << "vexa-run: the imported slope could not be read back\n";
        return ExitFileError;
    }
    return ExitDone;
}

} // namespace vexa::runner
