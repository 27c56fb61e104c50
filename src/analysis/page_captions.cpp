// The result pages' captions and head lines.
#include "analysis/page_captions.h"

#include "analysis/chart_texts.h"
#include "model/display_forms.h"

namespace vexa::analysis {

std::string pointTitle(int point)
{
    return "Analysis Point " + std::to_string(point);
}

std::string dataPageCaption(int point, const std::string& path)
{
    return pointTitle(point) + " Data  -  " + path;
}

std::string statisticsPageCaption(int point, const std::string& path)
{
    return pointCaption(point, "Statistical Analysis", path);
}

std::string fullStatisticsPageCaption(int point, const std::string& path)
{
    return pointTitle(point) + " Statistical Analysis  -  " + path;
}

std::string analysisPointLine(int point, double x, double groundY)
{
    return pointTitle(point) + ": X = " + paddedNumberText(x) +
           ", Y = " + paddedNumberText(roundHalfEven(groundY));
}

std::string noRocksPastBanner(int point)
{
    return "(NO ROCKS PAST ANALYSIS POINT " + std::to_string(point) + ")";
}

std::string cellEndTableCaption(const std::string& path)
{
    return "Data Collected at End of Each Cell  -  " + path;
}

std::string rocksStoppedTableCaption(const std::string& path)
{
    return "Rocks Stopped  -  " + path;
}

std::string cellEndPrintedTitle(const std::string& path)
{
    return "VEXA Data Collected at End of Each Cell - " + path;
}

std::string rocksStoppedPrintedTitle(const std::string& path)
{
    return "VEXA Rocks Stopped Data - " + path;
}

std::string rockDescription(RockShape shape, double diameter, double length, double thickness,
                            double displayMass, UnitSystem units)
{
    const bool metric = units == UnitSystem::Metric;
    const std::string dia = numberText(diameter) + (metric ? "-m dia., " : "-ft dia., ");
    const std::string mass = numberText(displayMass) + (metric ? "-kg" : "-lb");
    switch (shape) {
    case RockShape::Discoidal:
        return "Discoidal Rock:  " + dia + numberText(thickness) +
               (metric ? "-m thick, " : "-ft thick, ") + mass;
    case RockShape::Cylindrical:
        return "Cylindrical Rock:  " + dia + numberText(length) +
               (metric ? "-m long, " : "-ft long, ") + mass;
    case RockShape::Spherical:
        return "Spherical Rock:  " + dia + mass;
    case RockShape::None:
        break;
    }
    return {};
}

std::string slopeViewCaption(const std::string& path, const std::string& rockLine)
{
    return path + "  -  " + rockLine;
}

} // namespace vexa::analysis
