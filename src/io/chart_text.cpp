// The tab-separated data of a chart.
#include "io/chart_text.h"

#include "io/exact_number_text.h"

namespace vexa {

namespace {

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// A tab or line break inside a title would split its cell.
std::string oneCell(std::string text)
{
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

} // namespace

std::string chartTabSeparatedText(const ChartData& chart)
{
    std::string text = oneCell(chart.bottomTitle) + '\t' + oneCell(chart.leftTitle) + '\n';
    for (const ChartPoint& point : chart.points) {
        const std::string label = trimmed(point.label);
        if (label.empty())
            continue;
        text += oneCell(label) + '\t' + exactNumberText(point.value) + '\n';
    }
    return text;
}

} // namespace vexa
