// The design page's texts: design.csv's widths, rounded for reading.
#include "app/runner/design_page.h"

#include <cstdio>

namespace vexa::runner {

namespace {

std::string rounded(const DataCell& cell)
{
    if (cell.kind != DataCell::Kind::Number)
        return cell.text;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::stod(cell.text));
    return text;
}

} // namespace

StudyDesignPage studyDesignPage(const std::vector<DesignGroup>& groups, std::string chartPng,
                                const std::string& lengthUnit)
{
    StudyDesignPage page;
    page.chartPng = std::move(chartPng);
    page.lengthUnit = lengthUnit;
    page.header = {"Group", "Settings"};
    for (double share : kRetainedTargets)
        page.header.push_back(std::to_string(static_cast<int>(share * 100 + 0.5)) +
                              " % retained (" + lengthUnit + ")");
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::vector<RetainedPoint>& points = groups[g].points;
        std::vector<std::string> row = {std::to_string(g + 1), groups[g].label};
        for (double share : kRetainedTargets) {
            // The band's upper edge reaches the share first: the narrow end.
            row.push_back(rounded(widthCell(points, share, &RetainedPoint::retained)) + " (" +
                          rounded(widthCell(points, share, &RetainedPoint::high)) + " to " +
                          rounded(widthCell(points, share, &RetainedPoint::low)) + ")");
        }
        page.rows.push_back(std::move(row));
    }
    return page;
}

} // namespace vexa::runner
