// Building the run's fields of the JSON document.
#include "io/json_run_fields.h"

#include "analysis/retention_curve.h"
#include "io/exact_number_text.h"
#include "io/json_text.h"
#include "model/program_version.h"

#include <optional>
#include <utility>
#include <vector>

namespace vexa {

namespace {

std::string number(double x)
{
    return exactNumberText(x);
}

std::string numberOrNull(const std::optional<double>& x)
{
    return x ? exactNumberText(*x) : "null";
}

std::string object(const std::vector<std::pair<const char*, std::string>>& members)
{
    std::string out = "{";
    for (size_t i = 0; i < members.size(); ++i)
        out += (i ? ", " : "") + jsonString(members[i].first) + ": " + members[i].second;
    return out + "}";
}

} // namespace

std::string jsonRunFields(const RunResults& results, const RunDescription& run)
{
    const RunSettings& s = run.settings;
    const bool metric = results.units == UnitSystem::Metric;
    const std::optional<double> length =
        s.shape == kShapeCylindrical ? std::optional<double>(s.length) : std::nullopt;
    const std::optional<double> thickness =
        s.shape == kShapeDiscoidal ? std::optional<double>(s.thickness) : std::nullopt;

    std::string out;
    out += " \"program\": " +
           object({{"name", jsonString(kProgramName)}, {"version", jsonString(programVersion())}}) +
           ",\n";
    out += " \"seed\": " + std::to_string(run.seed) + ",\n";
    out += " \"unitSystem\": " + jsonString(metric ? "Metric" : "U.S.") + ",\n";
    out += " \"settings\": " +
           object({{"rocks", std::to_string(s.numberOfRocks)},
                   {"vx", number(s.startXVelocity)},
                   {"vy", number(s.startYVelocity)},
                   {"density", number(s.rockDensity)},
                   {"shape", jsonString(s.shape)},
                   {"diameter", number(s.diameter)},
                   {"length", numberOrNull(length)},
                   {"thickness", numberOrNull(thickness)},
                   {"startCell", number(s.startingCellNumber)},
                   {"endCell", number(s.endingCellNumber)},
                   {"stopSpeed", number(results.stopSpeed)},
                   {"runoutStep", number(run.retention.step)},
                   {"referenceX", numberOrNull(run.retention.referenceX)}}) +
           ",\n";
    out += " \"rockProperties\": " +
           object({{"shape", jsonString(s.shape)},
                   {"diameter", number(s.diameter)},
                   {"length", numberOrNull(length)},
                   {"thickness", numberOrNull(thickness)},
                   {"density", number(s.rockDensity)},
                   {"mass", number(results.rockMass)},
                   {"massUnit", jsonString(metric ? "kg" : "slug")},
                   {"displayMass", number(results.displayMass)}}) +
           ",\n";
    const analysis::RetentionCurve curve = analysis::retentionCurve(results, run.retention.step);
    out += " \"runoutDistances\": [";
    bool first = true;
    for (int percent : analysis::kRetentionPercents) {
        const std::optional<double> x = analysis::retentionDistance(curve, percent / 100.0);
        std::optional<double> fromReference;
        if (x && run.retention.referenceX)
            fromReference = *x - *run.retention.referenceX;
        out += (first ? "" : ", ") + object({{"percent", std::to_string(percent)},
                                             {"x", numberOrNull(x)},
                                             {"fromReferenceX", numberOrNull(fromReference)}});
        first = false;
    }
    out += "]";
    return out;
}

} // namespace vexa
