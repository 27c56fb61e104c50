// Reading the variability tables: each value a number (fixed) or an inline table that
// names its distribution, checked against the value's valid range.
#include "io/design_variability.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

namespace vexa {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

std::string shortest(double value)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

int lineOf(const toml::node& node)
{
    return static_cast<int>(node.source().begin.line);
}

// One table being read: every error names the file, the line and kind.key.
struct TableReader
{
    const std::string& file;
    const std::string& kind;
    const toml::table& table;
    std::string& error;

    bool fail(const toml::node& node, const std::string& key, const std::string& what)
    {
        error = file + ", line " + std::to_string(lineOf(node)) + " (" + kind + "." + key +
                "): " + what;
        return false;
    }
    bool onlyKeys(const std::vector<std::string>& keys)
    {
        for (auto&& [k, node] : table) {
            const std::string name(k.str());
            if (std::find(keys.begin(), keys.end(), name) == keys.end())
                return fail(node, name, "unknown key");
        }
        return true;
    }
    bool text(const std::string& key, std::string& out)
    {
        if (const toml::node* node = table.get(key)) {
            if (!node->is_string())
                return fail(*node, key, "a text in quotes is expected");
            out = node->value<std::string>().value_or("");
        }
        return true;
    }
    // A number within [low, high] (required or not).
    bool number(const toml::node& node, const std::string& key, double low, double high,
                double& out)
    {
        const std::optional<double> value = node.value<double>();
        if (!value || !std::isfinite(*value) || node.is_boolean())
            return fail(node, key, "a number is expected");
        if (!(*value >= low && *value <= high))
            return fail(node, key,
                        shortest(*value) + " is outside " + shortest(low) + " to " +
                            (std::isinf(high) ? std::string("any") : shortest(high)));
        out = *value;
        return true;
    }
    bool number(const std::string& key, bool required, double low, double high, double& out)
    {
        const toml::node* node = table.get(key);
        if (!node)
            return required ? fail(table, key, "missing; give it a value") : true;
        return number(*node, key, low, high, out);
    }
    // A value that may vary within [low, high]: a number, or { mean, sd } (normal), with
    // kind = "normal" or "lognormal" and min, max, or { sizes, shares }.
    bool distribution(const std::string& key, bool required, double low, double high,
                      Distribution& out)
    {
        const toml::node* node = table.get(key);
        if (!node)
            return required ? fail(table, key, "missing; give a number or a distribution") : true;
        const toml::table* spec = node->as_table();
        if (!spec) {
            out = Distribution{};
            return number(*node, key, low, high, out.mean);
        }
        const std::string innerKind = kind + "." + key;
        TableReader inner{file, innerKind, *spec, error};
        const std::string where = key;
        for (auto&& [k, v] : *spec) {
            static const std::vector<std::string> keys = {"kind", "mean",  "sd",    "min",
                                                          "max",  "sizes", "shares"};
            const std::string name(k.str());
            if (std::find(keys.begin(), keys.end(), name) == keys.end())
                return fail(v, where + "." + name,
                            "unknown key; give kind, mean, sd, min, max, or sizes and shares");
        }
        Distribution d;
        if (spec->get("sizes")) {
            d.kind = Distribution::Kind::Table;
            const toml::array* sizes = spec->get("sizes")->as_array();
            const toml::node* sharesNode = spec->get("shares");
            const toml::array* shares = sharesNode ? sharesNode->as_array() : nullptr;
            if (!sizes || !shares || sizes->size() != shares->size() || sizes->empty())
                return fail(*node, where, "give sizes and shares as two lists of the same length");
            double total = 0;
            for (size_t i = 0; i < sizes->size(); ++i) {
                double value = 0, share = 0;
                if (!number((*sizes)[i], where + ".sizes", low, high, value) ||
                    !number((*shares)[i], where + ".shares", 0, kInf, share))
                    return false;
                d.values.push_back(value);
                d.shares.push_back(share);
                total += share;
            }
            if (!(total > 0))
                return fail(*node, where + ".shares", "the shares must add up to more than 0");
            out = d;
            return true;
        }
        std::string kindText = "normal";
        if (!inner.text("kind", kindText))
            return false;
        if (kindText != "normal" && kindText != "lognormal")
            return fail(*spec->get("kind"), where + ".kind", "give normal or lognormal");
        d.kind = kindText == "normal" ? Distribution::Kind::Normal : Distribution::Kind::LogNormal;
        d.lower = low;
        d.upper = high;
        if (!inner.number("mean", true, low, high, d.mean) ||
            !inner.number("sd", true, 0, kInf, d.sd) ||
            !inner.number("min", false, low, high, d.lower) ||
            !inner.number("max", false, low, high, d.upper))
            return false;
        if (d.lower > d.mean || d.upper < d.mean)
            return fail(*node, where, "min and max must hold the mean");
        if (d.kind == Distribution::Kind::LogNormal) {
            if (!(d.mean > 0))
                return fail(*node, where, "a log-normal value needs a mean above 0");
            if (!spec->get("min") || !spec->get("max"))
                return fail(*node, where, "a log-normal value needs its bounds: give min and max");
        }
        out = d;
        return true;
    }
};

bool readMaterial(TableReader& r, Variability& v)
{
    if (!r.onlyKeys({"name", "cells", "normal", "tangential", "roughness"}))
        return false;
    DesignMaterial m;
    if (!r.text("name", m.name))
        return false;
    const toml::node* cells = r.table.get("cells");
    const toml::array* list = cells ? cells->as_array() : nullptr;
    if (!list || list->empty())
        return r.fail(cells ? *cells : r.table, "cells",
                      "give the cells as a list: cells = [2, 3]");
    for (const toml::node& c : *list) {
        double cell = 0;
        if (!r.number(c, "cells", 1, 32767, cell))
            return false;
        if (cell != std::floor(cell))
            return r.fail(c, "cells", "a cell number is whole");
        m.cells.push_back(static_cast<int>(cell));
    }
    if (!r.distribution("normal", true, 0, 1, m.normal) ||
        !r.distribution("tangential", true, 0, 1, m.tangential) ||
        !r.distribution("roughness", true, 0, kInf, m.roughness))
        return false;
    if (m.normal.kind == Distribution::Kind::Table ||
        m.tangential.kind == Distribution::Kind::Table ||
        m.roughness.kind == Distribution::Kind::Table ||
        m.normal.kind == Distribution::Kind::LogNormal ||
        m.tangential.kind == Distribution::Kind::LogNormal ||
        m.roughness.kind == Distribution::Kind::LogNormal)
        return r.fail(r.table, "normal", "a material's values are a number or { mean, sd }");
    if (m.name.empty())
        m.name = "material " + std::to_string(v.materials.size() + 1);
    v.materials.push_back(m);
    return true;
}

bool readRock(TableReader& r, Variability& v)
{
    if (!r.onlyKeys({"name", "share", "shape", "diameter", "length", "thickness", "density"}))
        return false;
    RockClass c;
    if (!r.text("name", c.name) || !r.text("shape", c.shape))
        return false;
    if (c.shape != "Spherical" && c.shape != "Cylindrical" && c.shape != "Discoidal")
        return r.fail(r.table.get("shape") ? *r.table.get("shape") : r.table, "shape",
                      "give Spherical, Cylindrical or Discoidal");
    constexpr double kTiny = 1e-9;
    if (!r.number("share", false, 0, kInf, c.share) ||
        !r.distribution("diameter", true, kTiny, kInf, c.diameter) ||
        !r.distribution("length", c.shape == "Cylindrical", kTiny, kInf, c.length) ||
        !r.distribution("thickness", c.shape == "Discoidal", kTiny, kInf, c.thickness) ||
        !r.number("density", true, kTiny, kInf, c.density))
        return false;
    if (c.name.empty())
        c.name = "class " + std::to_string(v.classes.size() + 1);
    v.classes.push_back(c);
    return true;
}

bool readSeeder(TableReader& r, Variability& v)
{
    if (!r.onlyKeys({"name", "share", "y", "x", "cells", "point", "release", "vx", "vy"}))
        return false;
    Seeder s;
    std::string release = "even";
    if (!r.text("name", s.name) || !r.text("release", release) ||
        !r.number("share", false, 0, kInf, s.share))
        return false;
    if (release != "even" && release != "random")
        return r.fail(*r.table.get("release"), "release", "give even or random");
    s.even = release == "even";
    int zones = 0;
    for (const char* key : {"y", "x", "cells", "point"})
        zones += r.table.get(key) ? 1 : 0;
    if (zones > 1)
        return r.fail(r.table, "y", "give one of y, x, cells or point");
    const auto pair = [&](const char* key, double& a, double& b) {
        const toml::array* list = r.table.get(key)->as_array();
        if (!list || list->size() != 2)
            return r.fail(*r.table.get(key), key, "give two numbers: [from, to]");
        if (!r.number((*list)[0], key, -kInf, kInf, a) ||
            !r.number((*list)[1], key, -kInf, kInf, b))
            return false;
        if (b < a)
            return r.fail(*r.table.get(key), key, "the second number must not be below the first");
        return true;
    };
    if (r.table.get("y")) {
        s.zone = Seeder::Zone::YBand;
        s.bandGiven = true;
        if (!pair("y", s.low, s.high))
            return false;
    } else if (r.table.get("x")) {
        s.zone = Seeder::Zone::XRange;
        if (!pair("x", s.low, s.high))
            return false;
    } else if (r.table.get("cells")) {
        s.zone = Seeder::Zone::XRange;
        double a = 0, b = 0;
        if (!pair("cells", a, b))
            return false;
        if (a < 1 || a != std::floor(a) || b != std::floor(b) || b > 32767)
            return r.fail(*r.table.get("cells"), "cells", "give two cell numbers: [first, last]");
        s.firstCell = static_cast<int>(a);
        s.lastCell = static_cast<int>(b);
    } else if (r.table.get("point")) {
        s.zone = Seeder::Zone::Point;
        if (!r.number("point", true, 0, kInf, s.low))
            return false;
        s.high = s.low;
    }
    // The start velocity: vx above 0, as the set-up screen asks.
    if (!r.distribution("vx", true, 0, kInf, s.vx) ||
        !r.distribution("vy", true, -kInf, kInf, s.vy))
        return false;
    if (!(s.vx.mean > 0))
        return r.fail(*r.table.get("vx"), "vx", "the start velocity in X must be above 0");
    if (s.name.empty())
        s.name = "seeder " + std::to_string(v.seeders.size() + 1);
    v.seeders.push_back(s);
    return true;
}

} // namespace

bool readVariabilityTable(const std::string& file, const std::string& kind,
                          const toml::table& table, Variability& variability, std::string& error)
{
    TableReader r{file, kind, table, error};
    if (kind == "material")
        return readMaterial(r, variability);
    if (kind == "rock")
        return readRock(r, variability);
    return readSeeder(r, variability);
}

} // namespace vexa
