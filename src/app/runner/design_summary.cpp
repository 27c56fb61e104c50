// Printing the design lines of the summary, two decimals throughout.
#include "app/runner/design_summary.h"

#include "analysis/empirical_percentiles.h"

#include <cstdio>
#include <ostream>
#include <string>

namespace vexa::runner {

namespace {

std::string fixed(double x, int decimals = 2)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

} // namespace

void printDesignSummary(std::ostream& out, const RunResults& results,
                        const analysis::RetentionOptions& retention)
{
    const UnitTexts& u = unitTexts(results.units);
    out << "\nStop speed: " << fixed(results.stopSpeed) << ' ' << u.velocity
        << " (an impact slower than this stops a rock)\n";
    if (!results.samples.kept)
        return;
    out << "\nRocks' own values (percentiles by linear interpolation between order statistics;"
           " the values above are fitted)\n";
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (!results.analysisPointDefined[static_cast<size_t>(k)])
            continue;
        const auto s = analysis::ownPointStatistics(results, k);
        const int passing = s ? s->passing : 0;
        out << "A.P. " << k << ": " << passing << " of " << results.numberOfRocks
            << " rocks passing, "
            << fixed(100 * analysis::retainedShare(passing, results.numberOfRocks))
            << " % retained before it";
        if (s && s->passing < analysis::kFewRocks)
            out << " (few rocks: indicative only)";
        out << '\n';
        if (!s)
            continue;
        const struct
        {
            const char* name;
            const char* unit;
            const analysis::OwnValues& values;
        } rows[] = {{"Bounce height", u.length, s->bounce},
                    {"Velocity", u.velocity, s->velocity},
                    {"Kinetic energy", u.energy, s->energy}};
        for (const auto& row : rows) {
            out << "  " << row.name << " (" << row.unit << "):";
            for (size_t i = 2; i < analysis::kOwnPercentiles.size(); ++i)
                out << "  " << analysis::kOwnPercentiles[i] << "% "
                    << fixed(row.values.percentile[i]);
            out << "  max. " << fixed(row.values.maximum) << '\n';
        }
    }
    const analysis::RetentionCurve curve = analysis::retentionCurve(results, retention.step);
    out << "Released rocks stopped by X (" << u.length << ", curve step "
        << fixed(retention.step, 3) << "):";
    for (int percent : analysis::kRetentionPercents) {
        const auto x = analysis::retentionDistance(curve, percent / 100.0);
        out << "  " << percent << "% ";
        if (!x)
            out << "not reached";
        else if (retention.referenceX)
            out << fixed(*x) << " (" << fixed(*x - *retention.referenceX) << " from X "
                << fixed(*retention.referenceX) << ")";
        else
            out << fixed(*x);
    }
    out << '\n';
}

} // namespace vexa::runner
