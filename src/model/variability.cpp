// The interval a distribution's draws keep to and its name, for the sampler, the summary,
// the tables and the report.
#include "model/variability.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vexa {

Truncation truncationOf(const Distribution& d)
{
    switch (d.kind) {
    case Distribution::Kind::Normal:
        return {std::max(d.lower, d.mean - 3 * d.sd), std::min(d.upper, d.mean + 3 * d.sd)};
    case Distribution::Kind::LogNormal:
        return {std::max(d.lower, 0.0), d.upper};
    case Distribution::Kind::Table:
        return {*std::min_element(d.values.begin(), d.values.end()),
                *std::max_element(d.values.begin(), d.values.end())};
    case Distribution::Kind::Fixed:
        break;
    }
    return {d.mean, d.mean};
}

std::string distributionText(const Distribution& d)
{
    // Six significant digits, as the summary shows numbers: a bound worked out from the
    // mean and sd shows as 0.21, not 0.21000000000000002.
    const auto shortest = [](double value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.6g", value);
        return std::string(buffer);
    };
    const auto bounds = [&](double low, double high) {
        return " to [" + shortest(low) + ", " + (std::isinf(high) ? "inf" : shortest(high)) + "]";
    };
    switch (d.kind) {
    case Distribution::Kind::Fixed:
        return shortest(d.mean);
    case Distribution::Kind::Normal:
        return "normal distribution, mean " + shortest(d.mean) + ", sd " + shortest(d.sd) +
               ", truncated at 3 sd and" + bounds(truncationOf(d).low, truncationOf(d).high);
    case Distribution::Kind::LogNormal:
        return "log-normal distribution, mean " + shortest(d.mean) + ", sd " + shortest(d.sd) +
               ", truncated" + bounds(truncationOf(d).low, truncationOf(d).high);
    case Distribution::Kind::Table: {
        std::string text = "table of sizes (shares)";
        for (size_t i = 0; i < d.values.size(); ++i)
            text += (i ? ", " : " ") + shortest(d.values[i]) + " (" + shortest(d.shares[i]) + ")";
        return text;
    }
    }
    return {};
}

std::vector<std::string> variabilityLines(const Variability& v)
{
    std::vector<std::string> lines;
    const auto number = [](double value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.6g", value);
        return std::string(buffer);
    };
    for (const DesignMaterial& m : v.materials)
        lines.push_back("Material " + m.name +
                        ": normal coefficient: " + distributionText(m.normal) +
                        "; tangential coefficient: " + distributionText(m.tangential) +
                        "; roughness: " + distributionText(m.roughness));
    for (const RockClass& c : v.classes) {
        std::string line = "Rock class " + c.name + " (share " + number(c.share) + ", " + c.shape +
                           ", density " + number(c.density) +
                           "): diameter: " + distributionText(c.diameter);
        if (c.shape == "Cylindrical")
            line += "; length: " + distributionText(c.length);
        if (c.shape == "Discoidal")
            line += "; thickness: " + distributionText(c.thickness);
        lines.push_back(line);
    }
    for (const Seeder& s : v.seeders) {
        std::string zone = s.zone == Seeder::Zone::Point    ? "point at X " + number(s.low)
                           : s.zone == Seeder::Zone::XRange ? "X range "
                                                            : "Y band ";
        if (s.zone == Seeder::Zone::YBand && !s.bandGiven)
            zone += "of the input file";
        else if (s.firstCell > 0)
            zone +=
                "over cells " + std::to_string(s.firstCell) + " to " + std::to_string(s.lastCell);
        else if (s.zone != Seeder::Zone::Point)
            zone += number(s.low) + " to " + number(s.high);
        lines.push_back("Seeder " + s.name + " (share " + number(s.share) + ", " + zone + ", " +
                        (s.even ? "even" : "random") + "): vx: " + distributionText(s.vx) +
                        "; vy: " + distributionText(s.vy));
    }
    return lines;
}

} // namespace vexa
