// The design's variability as the runner takes it: options for the checks, means into the
// cells, the generator's rule, and the summary's lines on the distributions and classes.
#include "app/runner/runner_variability.h"

#include "analysis/empirical_percentiles.h"
#include "app/runner/runner.h"
#include "io/design_variability.h"
#include "model/display_forms.h"
#include "model/slope_rules.h"
#include "model/unit_system.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

namespace vexa::runner {

namespace {

// The value a distribution stands for where one number is asked: the mean, or the size
// of the largest share.
double centralValue(const Distribution& d)
{
    if (d.kind != Distribution::Kind::Table)
        return d.mean;
    const auto most = std::max_element(d.shares.begin(), d.shares.end());
    return d.values[static_cast<size_t>(most - d.shares.begin())];
}

std::string text(double value)
{
    return numberText(value);
}

} // namespace

bool variabilityDraws(const Variability& v)
{
    if (v.classes.size() > 1 || v.seeders.size() > 1)
        return true;
    for (const RockClass& c : v.classes) {
        if (c.diameter.varies() || c.length.varies() || c.thickness.varies())
            return true;
    }
    for (const Seeder& s : v.seeders) {
        if (s.zone != Seeder::Zone::YBand || s.bandGiven || !s.even || s.vx.varies() ||
            s.vy.varies())
            return true;
    }
    for (const DesignMaterial& m : v.materials) {
        if (m.normal.varies() || m.tangential.varies() || m.roughness.varies())
            return true;
    }
    return false;
}

int takeVariability(const Variability& v, const std::string& file, RunnerOptions& options,
                    std::ostream& err)
{
    options.variability = v;
    options.drawsVariability = variabilityDraws(v);
    if (!v.classes.empty()) {
        const RockClass& c = v.classes.front();
        options.setting(RunSetting::Shape) = c.shape;
        options.setting(RunSetting::Diameter) = text(centralValue(c.diameter));
        options.setting(RunSetting::Length) =
            c.shape == "Cylindrical" ? std::optional(text(centralValue(c.length))) : std::nullopt;
        options.setting(RunSetting::Thickness) =
            c.shape == "Discoidal" ? std::optional(text(centralValue(c.thickness))) : std::nullopt;
        options.setting(RunSetting::Density) = text(c.density);
    }
    if (!v.seeders.empty()) {
        options.setting(RunSetting::StartX) = text(v.seeders.front().vx.mean);
        options.setting(RunSetting::StartY) = text(v.seeders.front().vy.mean);
    }
    if (options.generator == RandomGenerator::Xoshiro)
        options.maxRocks = kMaxDesignRocks;
    if (options.drawsVariability && options.generator != RandomGenerator::Xoshiro) {
        err << "vexa-run: " << file
            << ": its rocks or coefficients vary, and variability is drawn from the 64-bit "
               "generator only; give generator = \"xoshiro\" in [run] or --generator xoshiro\n";
        return ExitRefused;
    }
    return ExitDone;
}

int applyMaterialMeans(const RunnerOptions& options, SlopeProject& project, std::ostream& err)
{
    const int n = wholeCellCount(project.specifications.numberOfCells);
    for (const DesignMaterial& m : options.variability.materials) {
        for (int c : m.cells) {
            if (c > n) {
                err << "vexa-run: "
                    << options.designPath.substr(options.designPath.find_last_of('/') + 1)
                    << ": material " << m.name << " is given to cell " << c
                    << ", but the slope has " << n << " cells\n";
                return ExitRefused;
            }
            CellTexts& t = project.cellTexts[static_cast<size_t>(c - 1)];
            t[ColNormal] = text(m.normal.mean);
            t[ColTangential] = text(m.tangential.mean);
            t[ColRoughness] = text(m.roughness.mean);
        }
    }
    return ExitDone;
}

void printVariabilitySummary(std::ostream& out, const RunResults& results)
{
    const Variability& v = results.variability;
    if (v.empty())
        return;
    const UnitTexts& u = unitTexts(results.units);
    out << "\nDistributions drawn (64-bit generator, one stream per rock):\n";
    for (const std::string& line : variabilityLines(v))
        out << "  " << line << "\n";

    const double massScale = results.units == UnitSystem::Metric ? 1 : 32.2;
    for (size_t i = 0; i < results.classSamples.size() && i < v.classes.size(); ++i) {
        const ClassSamples& c = results.classSamples[i];
        out << "\nRock class " << v.classes[i].name << ": " << c.rocks << " rocks";
        if (c.rocks == 0) {
            out << "\n";
            continue;
        }
        out << std::fixed << std::setprecision(2) << ", mean mass "
            << c.sumMass / c.rocks * massScale << " " << u.mass << ", "
            << 100.0 * static_cast<double>(c.stopX.size()) / c.rocks << " % stopped\n";
        if (!c.stopX.empty()) {
            const analysis::OwnValues x = analysis::ownValues(c.stopX);
            out << "  Stop X (" << u.length << "):  50% " << x.percentile[0] << "  95% "
                << x.percentile[3] << "  max. " << x.maximum << "\n";
        }
        for (int k = 1; k <= kAnalysisPointCount; ++k) {
            const std::vector<double>& e = c.energy[static_cast<size_t>(k)];
            if (e.empty())
                continue;
            const analysis::OwnValues ev = analysis::ownValues(e);
            out << "  Energy at analysis point " << k << " (" << u.energy << "):  " << e.size()
                << " rocks, 95% " << ev.percentile[3] << "  max. " << ev.maximum << "\n";
        }
        out << std::defaultfloat << std::setprecision(6);
    }
}

} // namespace vexa::runner
