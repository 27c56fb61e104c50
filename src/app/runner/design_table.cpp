// Building design.csv from the summary's rows.
#include "app/runner/design_table.h"

#include "app/runner/study_numbers.h"

#include <algorithm>

namespace vexa::runner {

namespace {

int columnIndex(const DataTable& table, const std::string& name)
{
    const auto it = std::find(table.columns.begin(), table.columns.end(), name);
    return it == table.columns.end() ? -1 : static_cast<int>(it - table.columns.begin());
}

// The columns that name a group: the row's settings and study columns, but the width.
std::vector<int> keyColumns(const DataTable& summary)
{
    const int input = columnIndex(summary, "input");
    const int units = columnIndex(summary, "Units");
    std::vector<int> keys;
    for (int c = input; c >= 0 && c < units; ++c) {
        if (summary.columns[static_cast<size_t>(c)] != "ditch-width")
            keys.push_back(c);
    }
    return keys;
}

std::string widthText(double width)
{
    return DataCell::number(width).text;
}

} // namespace

DataCell widthCell(const std::vector<RetainedPoint>& points, double share,
                   double RetainedPoint::*curve)
{
    if (const std::optional<double> w = widthFor(points, share, curve))
        return DataCell::number(*w);
    if (points.front().*curve >= share)
        return DataCell::textCell("<=" + widthText(points.front().width));
    return DataCell::textCell(">" + widthText(points.back().width));
}

bool studyHasDesignAnswer(const std::vector<std::string>& columns)
{
    const auto has = [&](const char* name) {
        return std::find(columns.begin(), columns.end(), name) != columns.end();
    };
    return has("ditch-width") && has("point-at-shoulder");
}

std::string bandLowName(const std::string& column)
{
    return column + " [5%]";
}

std::string bandHighName(const std::string& column)
{
    return column + " [95%]";
}

std::vector<DesignGroup> designGroups(const DataTable& summary)
{
    const int outcome = columnIndex(summary, "Outcome");
    const int width = columnIndex(summary, "ditch-width");
    const int point = columnIndex(summary, "point-at-shoulder");
    const int rocks = columnIndex(summary, "rocks");
    if (width < 0 || point < 0 || outcome < 0 || rocks < 0)
        return {};
    const std::vector<int> keys = keyColumns(summary);

    std::vector<std::vector<std::string>> groupKeys;
    std::vector<DesignGroup> groups;
    for (const std::vector<DataCell>& row : summary.rows) {
        const auto text = [&row](int c) {
            return c >= 0 && static_cast<size_t>(c) < row.size() ? row[static_cast<size_t>(c)].text
                                                                 : std::string();
        };
        const std::optional<double> w = plainNumber(text(width));
        const std::string k = text(point);
        const std::optional<double> released = plainNumber(text(rocks));
        if (text(outcome) != "done" || !w || (k != "1" && k != "2" && k != "3") || !released ||
            *released <= 0)
            continue;
        const std::string passing = "A.P. " + k + " Rocks Passing";
        const std::optional<double> mean = plainNumber(text(columnIndex(summary, passing)));
        if (!mean)
            continue;
        const std::optional<double> low =
            plainNumber(text(columnIndex(summary, bandLowName(passing))));
        const std::optional<double> high =
            plainNumber(text(columnIndex(summary, bandHighName(passing))));
        RetainedPoint p;
        p.width = *w;
        p.retained = 1 - *mean / *released;
        // Fewer rocks passing is more retained: the band's edges swap.
        p.low = 1 - high.value_or(*mean) / *released;
        p.high = 1 - low.value_or(*mean) / *released;

        std::vector<std::string> key;
        for (int c : keys)
            key.push_back(text(c));
        auto found = std::find(groupKeys.begin(), groupKeys.end(), key);
        if (found == groupKeys.end()) {
            groupKeys.push_back(key);
            groups.emplace_back();
            found = groupKeys.end() - 1;
        }
        groups[static_cast<size_t>(found - groupKeys.begin())].points.push_back(p);
    }
    // A label names only the columns whose texts differ between the groups.
    for (size_t g = 0; g < groups.size(); ++g) {
        std::string label;
        for (size_t i = 0; i < keys.size(); ++i) {
            bool varies = false;
            for (const std::vector<std::string>& other : groupKeys)
                varies = varies || other[i] != groupKeys[g][i];
            if (!varies)
                continue;
            const std::string& value = groupKeys[g][i];
            label += (label.empty() ? "" : "; ") + summary.columns[static_cast<size_t>(keys[i])] +
                     "=" + (value.empty() ? "(blank)" : value);
        }
        groups[g].label = label.empty() ? "all rows" : label;
        std::stable_sort(
            groups[g].points.begin(), groups[g].points.end(),
            [](const RetainedPoint& a, const RetainedPoint& b) { return a.width < b.width; });
    }
    return groups;
}

std::optional<double> widthFor(const std::vector<RetainedPoint>& points, double share,
                               double RetainedPoint::*curve)
{
    if (points.empty() || points.front().*curve >= share)
        return std::nullopt;
    for (size_t i = 1; i < points.size(); ++i) {
        const double a = points[i - 1].*curve;
        const double b = points[i].*curve;
        if (b >= share) {
            const double w0 = points[i - 1].width;
            return w0 + (share - a) / (b - a) * (points[i].width - w0);
        }
    }
    return std::nullopt;
}

DataTable designTable(const std::vector<DesignGroup>& groups)
{
    DataTable table;
    table.name = "design";
    table.columns = {"Group",    "Group Settings", "ditch-width",
                     "Retained", "Retained [5%]",  "Retained [95%]"};
    for (double share : kRetainedTargets) {
        const std::string name =
            "Width for " + std::to_string(static_cast<int>(share * 100 + 0.5)) + "% Retained";
        table.columns.push_back(name);
        table.columns.push_back(bandLowName(name));
        table.columns.push_back(bandHighName(name));
    }
    for (size_t g = 0; g < groups.size(); ++g) {
        const DesignGroup& group = groups[g];
        for (const RetainedPoint& p : group.points) {
            std::vector<DataCell> row = {DataCell::number(static_cast<int>(g + 1)),
                                         DataCell::textCell(group.label),
                                         DataCell::number(p.width),
                                         DataCell::number(p.retained),
                                         DataCell::number(p.low),
                                         DataCell::number(p.high)};
            for (double share : kRetainedTargets) {
                row.push_back(widthCell(group.points, share, &RetainedPoint::retained));
                row.push_back(widthCell(group.points, share, &RetainedPoint::high));
                row.push_back(widthCell(group.points, share, &RetainedPoint::low));
            }
            table.rows.push_back(std::move(row));
        }
    }
    return table;
}

DesignRows::DesignRows(const std::vector<std::string>& summaryColumns)
{
    if (!studyHasDesignAnswer(summaryColumns))
        return;
    bool settings = false;
    for (size_t c = 0; c < summaryColumns.size(); ++c) {
        const std::string& name = summaryColumns[c];
        settings = settings || name == "input";
        if (name == "Outcome" || settings || name.find(" Rocks Passing") != std::string::npos)
            kept_.push_back(c);
        settings = settings && name != "Units";
    }
    for (size_t c : kept_)
        table_.columns.push_back(summaryColumns[c]);
}

void DesignRows::add(const std::vector<std::string>& summaryFields)
{
    if (kept_.empty())
        return;
    std::vector<DataCell> row;
    row.reserve(kept_.size());
    for (size_t c : kept_)
        row.push_back(DataCell::textCell(c < summaryFields.size() ? summaryFields[c] : ""));
    table_.rows.push_back(std::move(row));
}

} // namespace vexa::runner
