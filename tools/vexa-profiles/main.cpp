// vexa-profiles: slope profiles cut from a terrain model along lines drawn down the
// slope, one input data file per line and a study of them for vexa-run --study.
#include "dem_raster.h"
#include "line_layer.h"
#include "profile_outputs.h"

#include "import/csv_fields.h"
#include "io/safe_write.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

using namespace vexa;
using namespace vexa::profiles;

namespace {

// Printed to standard output for --help, and added to the message on standard error for an unknown
// or missing option.
const char* const kUsage =
    "Usage: vexa-profiles --dem DEM.tif --lines LINES.gpkg|.shp [--spacing S]\n"
    "                     [--simplify TOL] [--materials TABLE] [--diameter D] --out DIR\n"
    "\n"
    "Cuts a slope profile from the terrain model DEM along each line of LINES, samples its\n"
    "elevation bilinearly every S along the line (the model's cell size) and at every\n"
    "vertex, turns it to run downhill, and writes DIR/line-ID.dat for each line through the\n"
    "same import and checks as vexa-run --import, and DIR/study.csv (columns input,\n"
    "diameter, tag.line, tag.chainage) for vexa-run --study DIR/study.csv --out RESULTS.\n"
    "\n"
    "  --dem FILE        a north-up raster in a projected coordinate system; its unit\n"
    "                    (metre or foot) makes the files Metric or U.S.; elevations are\n"
    "                    taken in the same unit\n"
    "  --lines FILE      line features; a field name, id or line names each line, a field\n"
    "                    chainage or station gives its chainage (else the distance along\n"
    "                    the lines' lower ends from the first)\n"
    "  --spacing S       sample spacing in the model's unit (its cell size)\n"
    "  --simplify TOL    Douglas-Peucker tolerance in the files' length unit\n"
    "  --materials TABLE material table; its row named default gives every cell's values\n"
    "                    (else roughness 1, tangential .8, normal .3)\n"
    "  --diameter D      the rock diameter of the study's rows (1)\n"
    "  --out DIR         the folder to write into (created if missing)\n";

// Zero is refused along with negatives, which leaves 0 free in main to mean that no spacing was
// given.
bool positiveNumber(const std::string& text, double& value)
{
    return strictNumber(text, value) == NumberField::Number && value > 0;
}

// Exit code 2 marks a command line that cannot be used; fileError returns 1 for trouble with
// files. Both return the code so that main can print and leave in one statement.
int refused(const std::string& message)
{
    std::cerr << "vexa-profiles: " << message << "\n";
    return 2;
}

int fileError(const std::string& message)
{
    std::cerr << "vexa-profiles: " << message << "\n";
    return 1;
}

} // namespace

// Checks the command line before opening anything, then loads the terrain ahead of the lines,
// since these are transformed into its coordinate system. Each line is cut and written by itself,
// so one failure does not stop the others; the study comes last, from the collected results.
int main(int argc, char** argv)
{
    // Keyed by option name without the dashes; an option given twice keeps its last value.
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        static const char* const kNames[] = {"--dem",       "--lines",    "--spacing", "--simplify",
                                             "--materials", "--diameter", "--out"};
        bool known = false;
        for (const char* name : kNames)
            known = known || arg == name;
        if (!known)
            return refused("unknown option '" + arg + "'\n" + kUsage);
        // An empty value counts as missing, so an empty string found in options later means the
        // option was not given.
        if (i + 1 == argc || std::string(argv[i + 1]).empty())
            return refused("option " + arg + " needs a value");
        // Advancing i here consumes the value, so the loop does not read it as an option.
        options[arg.substr(2)] = argv[++i];
    }
    for (const char* required : {"dem", "lines", "out"})
        if (!options.count(required))
            return refused(std::string("--") + required + " is required\n" + kUsage);

    double spacing = 0, simplify = 0;
    if (options.count("spacing") && !positiveNumber(options["spacing"], spacing))
        return refused("--spacing needs a length greater than 0, not '" + options["spacing"] + "'");
    if (options.count("simplify") && !positiveNumber(options["simplify"], simplify))
        return refused("--simplify needs a length greater than 0, not '" + options["simplify"] +
                       "'");

    std::string error;
    // Has to outlive the reading and cutting below: the lines are matched to its coordinate system
    // and the sampling lambda calls it for every elevation.
    const std::unique_ptr<DemRaster> dem = DemRaster::open(options["dem"], error);
    if (!dem)
        return fileError(error);
    std::vector<DrawnLine> lines;
    if (!readDrawnLines(options["lines"], dem->spatialReference(), lines, error))
        return fileError(error);

    // Feet (international or survey) make U.S. files, any other unit metres.
    OutputSettings settings;
    // The tolerance takes in both feet: the survey foot, 1200/3937 or about 0.3048006 m, differs
    // from 0.3048 by about 6e-7.
    const bool feet = std::fabs(dem->metresPerUnit() - 0.3048) < 1e-5;
    settings.units = feet ? "U.S." : "Metric";
    // Factor from the model's unit to the files' unit: 1 for metres or international feet, about
    // 1.000002 for survey feet, 1000 for a grid in kilometres, which gets Metric files.
    settings.lengthScale = feet ? dem->metresPerUnit() / 0.3048 : dem->metresPerUnit();
    if (options.count("simplify"))
        settings.simplify = simplify;
    // Indexing the map yields an empty string when --materials was not given, and the test below
    // for a default table relies on that.
    settings.materialsPath = options["materials"];
    settings.demName = std::filesystem::path(options["dem"]).filename().string();
    std::cout << options["dem"] << ": unit " << dem->unitName() << ", so " << settings.units
              << " files; cell size " << dem->resolution() << "\n";

    std::error_code made;
    // A folder that already exists is not an error. This has to come before the default material
    // table, which is written into it.
    std::filesystem::create_directories(options["out"], made);
    if (made)
        return fileError(options["out"] + ": cannot be made (" + made.message() + ")");
    if (settings.materialsPath.empty()) {
        // The cells' values without a table: the import's unnamed cells take its row.
        settings.materialsPath = options["out"] + "/materials.csv";
        const FileOutcome outcome =
            writeFileAtomically(settings.materialsPath, "material,surface roughness,tangential "
                                                        "coefficient,normal coefficient\n"
                                                        "default,1,.8,.3\n");
        if (!outcome.ok())
            return fileError(settings.materialsPath + ": cannot be written");
    }

    std::vector<WrittenProfile> written;
    // Running chainage: the straight distances between successive lower ends, in the order the
    // lines were read. Lower ends at (0,0), (30,40) and (30,100) in a metre grid give 0, 50 and
    // 110.
    double along = 0;
    std::optional<PlanPoint> lastFoot;
    int failures = 0;
    for (const DrawnLine& line : lines) {
        // Spacing is still 0 when the option was absent, and the cell size then takes its place.
        // The lambda passes on an empty result where the terrain has no elevation.
        const Cut cut = cutProfile(line.points, spacing > 0 ? spacing : dem->resolution(),
                                   [&](PlanPoint p) { return dem->elevationAt(p); });
        WrittenProfile profile;
        // A failed cut leaves along and lastFoot untouched, so the next distance is measured from
        // the last line that was cut.
        if (!cut.error.empty()) {
            profile.line = line.id;
            profile.error = "the line " + cut.error;
        } else {
            profile = writeProfile(cut, line.id, options["out"], settings);
            // The cut runs downhill, so its last point is the lower end. It is taken from the cut
            // and not from the written profile, so a line whose file fails still moves the
            // chainage on.
            const PlanPoint foot = cut.points.back().at;
            if (lastFoot)
                along +=
                    std::hypot(foot.x - lastFoot->x, foot.y - lastFoot->y) * settings.lengthScale;
            lastFoot = foot;
            // Set after writeProfile, whose result replaces the whole profile. A chainage from the
            // layer is used as it stands, without lengthScale, while along keeps counting for
            // later lines.
            profile.chainage = line.chainage ? *line.chainage : along;
        }
        for (const std::string& note : profile.notes)
            std::cerr << "vexa-profiles: line " << line.id << ": note: " << note << "\n";
        // Catches both a failed cut and a failed write, since either leaves its reason in
        // profile.error.
        if (!profile.error.empty()) {
            ++failures;
            std::cerr << "vexa-profiles: line " << line.id << ": " << profile.error
                      << "; no file written for it\n";
        } else {
            std::cout << "line " << line.id << ": " << profile.points << " points, "
                      << profile.cells << " cells"
                      << (cut.reversed ? ", drawn uphill: reversed" : "") << ", chainage "
                      << profile.chainage << " -> " << profile.file << "\n";
        }
        // Failed lines are handed on as well, with their error set. The move comes after the
        // messages because they still read the profile.
        written.push_back(std::move(profile));
    }
    if (!writeStudy(written, options["out"], options.count("diameter") ? options["diameter"] : "1",
                    error))
        return fileError(error);
    // Failures rise at most once per entry, so the difference cannot go below zero: five lines
    // with two failures report 3.
    std::cout << options["out"] << "/study.csv: " << written.size() - failures << " profiles\n";
    // One failed line is enough for exit code 1, even though the study and the other profiles have
    // been written.
    return failures == 0 ? 0 : 1;
}
