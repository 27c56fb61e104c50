#include "app/runner/calibration_observations.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace vexa::runner {

namespace {

std::string trimmed(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ','))
        fields.push_back(trimmed(field));
    if (!line.empty() && line.back() == ',')
        fields.emplace_back();
    return fields;
}

std::optional<double> numberOf(const std::string& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

enum Column { Kind, X, Value, Count, Weight, Release, ColumnCount };
const char* const kColumnNames[ColumnCount] = {"kind", "x", "value", "count", "weight", "release"};

} // namespace

bool readObservations(const std::string& path, Observations& observations, std::string& error)
{
    const std::string file = std::filesystem::path(path).filename().string();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        error = file + ": cannot be read";
        return false;
    }
    if (size > kMaxObservationFileBytes) {
        error = file + ": larger than 16 MB; an observation file holds a few thousand rows";
        return false;
    }
    std::array<int, ColumnCount> at{};
    at.fill(-1);
    bool haveHeader = false;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string text = trimmed(line);
        if (text.empty() || text[0] == '#')
            continue;
        const std::vector<std::string> fields = fieldsOf(text);
        const std::string where = file + ", line " + std::to_string(number);
        if (!haveHeader) {
            for (size_t i = 0; i < fields.size(); ++i) {
                const auto name =
                    std::find(std::begin(kColumnNames), std::end(kColumnNames), fields[i]);
                if (name == std::end(kColumnNames)) {
                    error = where + ": unknown column '" + fields[i] +
                            "'; the columns are kind, x, value, count, weight and release";
                    return false;
                }
                at[static_cast<size_t>(name - std::begin(kColumnNames))] = static_cast<int>(i);
            }
            if (at[Kind] < 0 || at[X] < 0) {
                error = where + ": the header needs the columns kind and x";
                return false;
            }
            haveHeader = true;
            continue;
        }
        const auto field = [&](Column c) {
            return at[c] >= 0 && static_cast<size_t>(at[c]) < fields.size()
                       ? fields[static_cast<size_t>(at[c])]
                       : std::string();
        };
        const auto need = [&](Column c, double& value) {
            if (const auto v = numberOf(field(c))) {
                value = *v;
                return true;
            }
            error = where + " (" + kColumnNames[c] + "): give a number, not '" + field(c) + "'";
            return false;
        };
        const std::string kind = field(Kind);
        double x = 0;
        if (!need(X, x))
            return false;
        if (kind != "stop" && !field(Release).empty()) {
            error = where + " (release): only a stop row has a release point";
            return false;
        }
        if (kind == "stop" && !field(Release).empty()) {
            double release = 0;
            if (!need(Release, release))
                return false;
            auto& groups = observations.released;
            auto group =
                std::find_if(groups.begin(), groups.end(),
                             [release](const ReleasedStops& g) { return g.release == release; });
            if (group == groups.end())
                group = groups.insert(groups.end(), ReleasedStops{release, {}, number});
            group->stops.push_back(x);
        } else if (kind == "stop") {
            observations.stops.push_back(x);
        } else if (kind == "share") {
            ShareObservation s{x, 0, 1, number};
            if (!need(Value, s.share))
                return false;
            if (!(s.share >= 0 && s.share <= 1)) {
                error = where + " (value): a share is from 0 to 1";
                return false;
            }
            if (!field(Weight).empty() && (!need(Weight, s.weight) || !(s.weight >= 0))) {
                error = where + " (weight): give a number of at least 0";
                return false;
            }
            observations.shares.push_back(s);
        } else if (kind == "bounce" || kind == "velocity") {
            PointObservation p{kind == "velocity", x, 0, 1, number};
            if (!need(Value, p.mean))
                return false;
            if (!(p.mean > 0)) {
                error = where + " (value): a mean " + kind + " above 0 is needed";
                return false;
            }
            if (!field(Count).empty() && (!need(Count, p.count) || !(p.count >= 1))) {
                error = where + " (count): give the number of rocks seen, at least 1";
                return false;
            }
            observations.points.push_back(p);
        } else {
            error = where + " (kind): '" + kind + "' is not stop, share, bounce or velocity";
            return false;
        }
    }
    if (!haveHeader || observations.empty()) {
        error =
            file +
            ": no observations; give a header line (kind,x,value,count,weight,release) and rows";
        return false;
    }
    std::sort(observations.stops.begin(), observations.stops.end());
    for (ReleasedStops& g : observations.released)
        std::sort(g.stops.begin(), g.stops.end());
    std::sort(observations.released.begin(), observations.released.end(),
              [](const ReleasedStops& a, const ReleasedStops& b) { return a.release < b.release; });
    return true;
}

} // namespace vexa::runner
