// The runner's profile import.
#include "app/runner/runner_import.h"

#include "app/runner/runner.h"
#include "app/runner/same_file.h"
#include "import/imported_input_file.h"
#include "import/profile_import.h"
#include "io/input_file_reader.h"
#include "model/display_forms.h"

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

// The specifications screen's texts from the options.
bool specificationsFrom(const RunnerOptions& o, size_t cells, InputSpecifications& specs,
                        std::ostream& err)
{
    specs.units = o.units.value_or("U.S.");
    specs.numberOfCells = NumberText(static_cast<double>(cells));
    if (o.points) {
        const std::vector<std::string> points = commaParts(*o.points);
        if (points.size() > 3) {
            refusedOption(err,
                          "--points takes at most three X coordinates, not '" + *o.points + "'");
            return false;
        }
        specs.analysisPointX1 = points[0];
        specs.analysisPointX2 = points.size() > 1 ? points[1] : "";
        specs.analysisPointX3 = points.size() > 2 ? points[2] : "";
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

} // namespace

const char* importOptionClash(const RunnerOptions& o)
{
    const bool importOnly = o.materials || o.layer || o.units || o.startZone || o.points ||
                            o.roughness || o.tangential || o.normal || o.remarks || o.writeInput ||
                            o.merge;
    if (!o.importProfile)
        return importOnly ? "the profile import options need --import PROFILE" : nullptr;
    if (o.layer && !isDxfPath(*o.importProfile))
        return "--layer chooses a polyline of a DXF profile (a .dxf file)";
    const bool runs = o.rocks || o.vx || o.vy || o.density || o.shape || o.diameter || o.length ||
                      o.thickness || o.startCell || o.endCell || !o.resultsPath.empty() ||
                      !o.reportPath.empty();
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
    request.profilePath = *o.importProfile;
    request.materialsPath = o.materials.value_or("");
    request.layer = o.layer.value_or("");
    request.merge = o.merge;
    request.wholeImport = {o.roughness, o.tangential, o.normal};
    const ProfileImport imported = importProfile(request);
    for (const std::string& note : imported.notes)
        err << "vexa-run: note: " << note << "\n";
    if (!imported.ok()) {
        err << "vexa-run: " << imported.error << "\n  nothing was written\n";
        return ExitFileError;
    }

    InputSpecifications specs;
    if (!specificationsFrom(o, imported.cells.size(), specs, err))
        return ExitRefused;
    if (auto refusal = checkImportedSlope(specs, imported.cells, file)) {
        err << "vexa-run: Error: " << refusal->message << "\n  (help topic " << refusal->helpTopic
            << "; "
            << (refusal->cell > 0 ? "imported cell " + std::to_string(refusal->cell)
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
