// The displayed texts of one analysis point's data page and statistics page.
#pragma once

#include "model/run_results.h"

#include <array>
#include <string>

namespace vexa::analysis {

// Unit captions of the columns.
std::string velocityCaption(UnitSystem units); // "Velocity (ft/sec)"
std::string bounceCaption(UnitSystem units);   // "Bounce Height (ft)"
std::string energyCaption(UnitSystem units);   // "Kinetic Energy (ft-lb)"
// The statistics page's column heading line.
std::string statisticsHeadingLine(UnitSystem units);
// "Total Rocks Passing Analysis Point: " + paddedNumberText(count).
std::string rocksPassingText(int count);

struct DataPageTexts
{
    std::string maxVelocity, averageVelocity, minVelocity, sdVelocity;
    std::string maxBounce, averageBounce, geometricMeanBounce, geometricSdBounce;
    std::string maxEnergy, averageEnergy, sdEnergy;
};

// The value texts after "Maximum: ", "Average: " and the like (without the labels).
DataPageTexts dataPageTexts(const AnalysisPointTally& tally, const AnalysisPointStatistics& stats);

// Rows 50, 75, 90, 95, 98 %, in the order of kPercentileFactors.
struct PercentileTexts
{
    std::array<std::string, 5> velocity;
    std::array<std::string, 5> energy;
    std::array<std::string, 5> bounce;
};
PercentileTexts percentileTexts(const AnalysisPointStatistics& stats);

} // namespace vexa::analysis
