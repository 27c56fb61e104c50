#include "app/runner/calibration_setup.h"

#include "io/design_file.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

namespace vexa::runner {

namespace {

namespace fs = std::filesystem;

int lineOf(const toml::node& node)
{
    return static_cast<int>(node.source().begin.line);
}

struct TableReader
{
    std::string file;
    std::string prefix; // "calibration" or "calibration.parameter"
    std::string error;

    std::string at(const toml::node& node, const std::string& key) const
    {
        return file + ", line " + std::to_string(lineOf(node)) + " (" + prefix + "." + key + "): ";
    }
    bool fail(const toml::node& node, const std::string& key, const std::string& message)
    {
        error = at(node, key) + message;
        return false;
    }
    bool number(const toml::node& node, const std::string& key, double& value)
    {
        if (const auto v = node.value<double>(); v && std::isfinite(*v)) {
            value = *v;
            return true;
        }
        return fail(node, key, "give a number");
    }
    bool text(const toml::node& node, const std::string& key, std::string& value)
    {
        if (const auto* s = node.as_string()) {
            value = s->get();
            return true;
        }
        return fail(node, key, "give a text in quotes");
    }
    bool choice(const toml::node& node, const std::string& key,
                const std::vector<std::string>& words, size_t& index)
    {
        std::string value;
        if (!text(node, key, value))
            return false;
        const auto found = std::find(words.begin(), words.end(), value);
        if (found != words.end()) {
            index = static_cast<size_t>(found - words.begin());
            return true;
        }
        std::string list;
        for (size_t i = 0; i < words.size(); ++i)
            list += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
        return fail(node, key, "'" + value + "' is not " + list);
    }
};

const std::vector<std::string> kCoefficients = {"normal", "tangential", "roughness"};

bool cellNumbers(const toml::node& node, std::vector<int>& cells)
{
    if (const auto n = node.value<std::int64_t>(); n && !node.is_floating_point()) {
        cells.push_back(static_cast<int>(std::clamp<std::int64_t>(*n, -1, 1 << 20)));
        return true;
    }
    const toml::array* list = node.as_array();
    if (!list || list->empty())
        return false;
    for (const toml::node& item : *list) {
        const auto n = item.value<std::int64_t>();
        if (!n || item.is_floating_point())
            return false;
        cells.push_back(static_cast<int>(std::clamp<std::int64_t>(*n, -1, 1 << 20)));
    }
    return true;
}

bool readParameter(TableReader& r, const toml::table& table,
                   const std::map<std::string, std::vector<int>>& groups, CalibrationParameter& p)
{
    p.line = lineOf(table);
    bool haveCoefficient = false, haveCells = false, haveMin = false, haveMax = false,
         haveStart = false;
    for (auto&& [key, node] : table) {
        const std::string k(key.str());
        if (k == "coefficient") {
            size_t index = 0;
            if (!r.choice(node, k, kCoefficients, index))
                return false;
            p.coefficient = static_cast<Coefficient>(index);
            haveCoefficient = true;
        } else if (k == "cells") {
            if (const auto* name = node.as_string()) {
                const auto group = groups.find(name->get());
                if (group == groups.end())
                    return r.fail(node, k,
                                  "no group '" + name->get() + "' in [calibration.groups]");
                p.cells = group->second;
                p.cellsText = name->get();
            } else if (!cellNumbers(node, p.cells)) {
                return r.fail(node, k, "give a group's name, a cell number or a list of them");
            } else {
                for (size_t i = 0; i < p.cells.size(); ++i)
                    p.cellsText += (i ? " " : "") + std::to_string(p.cells[i]);
            }
            haveCells = true;
        } else if (k == "min" || k == "max" || k == "start") {
            double& value = k == "min" ? p.low : k == "max" ? p.high : p.start;
            if (!r.number(node, k, value))
                return false;
            (k == "min" ? haveMin : k == "max" ? haveMax : haveStart) = true;
        } else {
            const std::string near =
                nearestWord(k, {"coefficient", "cells", "min", "max", "start"});
            return r.fail(node, k,
                          "unknown key" + (near.empty() ? "" : "; did you mean " + near + "?"));
        }
    }
    const char* missing = !haveCoefficient ? "coefficient"
                          : !haveCells     ? "cells"
                          : !haveMin       ? "min"
                          : !haveMax       ? "max"
                          : !haveStart     ? "start"
                                           : nullptr;
    if (missing)
        return r.fail(table, missing, "missing; give it a value");
    const bool coefficient = p.coefficient != Coefficient::Roughness;
    if (!(p.low < p.high) || p.low < 0 || (coefficient && p.high > 1))
        return r.fail(table, "min",
                      coefficient ? "give 0 <= min < max <= 1 for a coefficient"
                                  : "give 0 <= min < max for a roughness");
    if (!(p.start >= p.low && p.start <= p.high))
        return r.fail(table, "start", "give a start from min to max");
    return true;
}

} // namespace

const char* coefficientName(Coefficient c)
{
    return kCoefficients[static_cast<size_t>(c)].c_str();
}

bool readCalibrationSetup(const std::string& path, CalibrationSetup& setup, std::string& error)
{
    const fs::path filePath(path);
    const std::string file = filePath.filename().string();
    toml::table root;
    try {
        root = toml::parse_file(path);
    } catch (const toml::parse_error& e) {
        error = file + ", line " + std::to_string(e.source().begin.line) + ": " +
                std::string(e.description());
        return false;
    }
    const toml::table* calibration = root["calibration"].as_table();
    if (!calibration) {
        error = file + ": no [calibration] table; give one with observations and parameters";
        return false;
    }
    TableReader r{file, "calibration", {}};
    const fs::path folder = filePath.parent_path();
    const auto inFolder = [&](const std::string& name) {
        return fs::path(name).is_relative() ? (folder / name).lexically_normal().string() : name;
    };
    const std::string stem = (folder / filePath.stem()).string();
    setup.calibratedDesign = stem + "-calibrated.toml";
    setup.calibratedInput = stem + "-calibrated.dat";
    setup.chart = stem + "-runout.png";

    std::map<std::string, std::vector<int>> groups;
    if (const toml::node* node = calibration->get("groups")) {
        const toml::table* table = node->as_table();
        if (!table) {
            error = r.at(*node, "groups") + "write it as a table: [calibration.groups]";
            return false;
        }
        for (auto&& [key, value] : *table) {
            std::vector<int> cells;
            if (!cellNumbers(value, cells)) {
                error = r.at(value, "groups." + std::string(key.str())) +
                        "give a cell number or a list of them";
                return false;
            }
            groups[std::string(key.str())] = cells;
        }
    }
    const toml::node* parameters = nullptr;
    for (auto&& [key, node] : *calibration) {
        const std::string k(key.str());
        if (k == "groups")
            continue;
        if (k == "parameter") {
            parameters = &node;
            continue;
        }
        if (k == "observations" || k == "calibrated-design" || k == "calibrated-input" ||
            k == "chart" || k == "pdf") {
            std::string value;
            if (!r.text(node, k, value)) {
                error = r.error;
                return false;
            }
            if (value.empty()) {
                error = r.at(node, k) + "give a file name, not an empty one";
                return false;
            }
            (k == "observations"        ? setup.observationsPath
             : k == "calibrated-design" ? setup.calibratedDesign
             : k == "calibrated-input"  ? setup.calibratedInput
             : k == "chart"             ? setup.chart
                                        : setup.pdf) = inFolder(value);
        } else if (k == "distance" || k == "method") {
            size_t index = 0;
            const bool ok = k == "distance"
                                ? r.choice(node, k, {"wasserstein", "cramer-von-mises"}, index)
                                : r.choice(node, k, {"bobyqa", "nelder-mead"}, index);
            if (!ok) {
                error = r.error;
                return false;
            }
            if (k == "distance")
                setup.stopDistance = static_cast<StopDistance>(index);
            else
                setup.method = static_cast<SearchMethod>(index);
        } else if (k == "evaluations") {
            const auto n = node.value<std::int64_t>();
            if (!n || node.is_floating_point() || *n < 1 || *n > 100000) {
                error = r.at(node, k) + "give a whole number from 1 to 100000";
                return false;
            }
            setup.maxEvaluations = static_cast<int>(*n);
        } else if (k == "margin" || k == "stop-weight" || k == "share-weight" ||
                   k == "point-weight") {
            double value = 0;
            if (!r.number(node, k, value)) {
                error = r.error;
                return false;
            }
            if (!(value >= 0) || (k == "margin" && !(value > 0))) {
                error = r.at(node, k) +
                        (k == "margin" ? "give a number above 0" : "give a number of at least 0");
                return false;
            }
            (k == "margin"         ? setup.margin
             : k == "stop-weight"  ? setup.stopWeight
             : k == "share-weight" ? setup.shareWeight
                                   : setup.pointWeight) = value;
        } else {
            const std::string near =
                nearestWord(k, {"observations", "distance", "method", "evaluations", "margin",
                                "stop-weight", "share-weight", "point-weight", "calibrated-design",
                                "calibrated-input", "chart", "pdf", "groups", "parameter"});
            error = r.at(node, k) + "unknown key" +
                    (near.empty() ? "" : "; did you mean " + near + "?");
            return false;
        }
    }
    if (setup.observationsPath.empty()) {
        error = file + ", line " + std::to_string(lineOf(*calibration)) +
                " (calibration.observations): missing; name the observations' CSV";
        return false;
    }
    const toml::array* list = parameters ? parameters->as_array() : nullptr;
    if (!list || !list->is_array_of_tables() || list->empty()) {
        error = file + ", line " + std::to_string(lineOf(parameters ? *parameters : *calibration)) +
                " (calibration.parameter): give each parameter as [[calibration.parameter]]";
        return false;
    }
    TableReader pr{file, "calibration.parameter", {}};
    for (const toml::node& item : *list) {
        CalibrationParameter p;
        if (!readParameter(pr, *item.as_table(), groups, p)) {
            error = pr.error;
            return false;
        }
        setup.parameters.push_back(p);
    }
    return true;
}

} // namespace vexa::runner
