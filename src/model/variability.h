// What a design lets vary from rock to rock and impact to impact: materials whose
// coefficients scatter, rock classes whose sizes are drawn, and seeders that release the
// rocks. Empty in a run of an input data file alone.
#pragma once

#include <limits>
#include <string>
#include <vector>

namespace vexa {

// One value that may vary. Fixed: the mean. Normal: truncated at 3 standard deviations
// and to [lower, upper]. LogNormal: mean and sd of the value (not of its logarithm),
// truncated to [lower, upper]. Table: one of `values`, each with its share.
struct Distribution
{
    enum class Kind { Fixed, Normal, LogNormal, Table };
    Kind kind = Kind::Fixed;
    double mean = 0;
    double sd = 0;
    double lower = -std::numeric_limits<double>::infinity();
    double upper = std::numeric_limits<double>::infinity();
    std::vector<double> values;
    std::vector<double> shares;

    static Distribution fixed(double value)
    {
        Distribution d;
        d.mean = value;
        return d;
    }
    bool varies() const { return kind != Kind::Fixed; }
};

// The interval a drawn value keeps to: for Normal, mean +- 3 sd within [lower, upper];
// for LogNormal, [lower, upper]; for a table, its smallest and largest size.
struct Truncation
{
    double low;
    double high;
};
Truncation truncationOf(const Distribution& d);

// The distribution as a summary and the report name it: "normal distribution, mean 0.35,
// sd 0.05, truncated at 3 sd and to [0.2, 0.5]", or the number alone when it is fixed.
std::string distributionText(const Distribution& d);

// A named material given to cells: its coefficients' and roughness's means replace the
// cells' own, and each impact on its cells draws them anew when they have a spread.
struct DesignMaterial
{
    std::string name;
    std::vector<int> cells; // cell numbers, from 1
    Distribution normal;
    Distribution tangential;
    Distribution roughness;
};

struct RockClass
{
    std::string name;
    double share = 1;
    std::string shape; // as the set-up screen names it: "Spherical" ...
    Distribution diameter;
    Distribution length;
    Distribution thickness;
    double density = 0;
};

struct Seeder
{
    enum class Zone { YBand, XRange, Point };
    std::string name;
    double share = 1;
    Zone zone = Zone::YBand;
    // YBand: from `low` to `high` in Y (the input file's band when not given); XRange:
    // from `low` to `high` in X, or over cells firstCell..lastCell; Point: at X `low`.
    double low = 0;
    double high = 0;
    bool bandGiven = false;
    int firstCell = 0; // from 1; 0: the X range is given
    int lastCell = 0;
    bool even = true; // evenly spaced as the program spaces them; false: at random
    Distribution vx;
    Distribution vy;
};

struct Variability
{
    std::vector<DesignMaterial> materials;
    std::vector<RockClass> classes;
    std::vector<Seeder> seeders;
    bool empty() const { return materials.empty() && classes.empty() && seeders.empty(); }
};

// One line per material, rock class and seeder naming what it draws from, for the
// summary and the report's assumptions.
std::vector<std::string> variabilityLines(const Variability& variability);

} // namespace vexa
