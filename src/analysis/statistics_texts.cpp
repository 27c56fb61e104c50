// Display forms of the analysis point pages.
#include "analysis/statistics_texts.h"

#include "analysis/statistics.h"
#include "model/display_forms.h"

namespace vexa::analysis {

namespace {

std::string hundredths(double x)
{
    return paddedNumberText(roundHundredths(x));
}

} // namespace

std::string velocityCaption(UnitSystem units)
{
    return std::string("Velocity (") + unitTexts(units).velocity + ")";
}

std::string bounceCaption(UnitSystem units)
{
    return std::string("Bounce Height (") + unitTexts(units).length + ")";
}

std::string energyCaption(UnitSystem units)
{
    return std::string("Kinetic Energy (") + unitTexts(units).energy + ")";
}

std::string statisticsHeadingLine(UnitSystem units)
{
    const UnitTexts& u = unitTexts(units);
    return std::string("Cumulative Probability") + std::string(11, ' ') + "Velocity (" +
           u.velocity + ")" + std::string(17, ' ') + "Energy (" + u.energy + ")" +
           std::string(17, ' ') + "Bounce Height (" + u.length + ")";
}

std::string rocksPassingText(int count)
{
    return "Total Rocks Passing Analysis Point: " + paddedNumberText(count);
}

DataPageTexts dataPageTexts(const AnalysisPointTally& tally, const AnalysisPointStatistics& stats)
{
    DataPageTexts t;
    t.maxVelocity = hundredths(tally.maxVelocity);
    t.averageVelocity = hundredths(stats.averageVelocity);
    t.minVelocity = hundredths(tally.minVelocity);
    t.sdVelocity = hundredths(stats.sdVelocity);
    t.maxBounce = hundredths(tally.maxBounce);
    t.averageBounce = hundredths(stats.averageBounce);
    t.geometricMeanBounce = hundredths(stats.geometricMeanBounce);
    t.geometricSdBounce = hundredths(stats.geometricSdBounce);
    t.maxEnergy = paddedNumberText(floorToWhole(tally.maxEnergy));
    t.averageEnergy = paddedNumberText(floorToWhole(stats.averageEnergy));
    t.sdEnergy = paddedNumberText(roundWholeEnergy(stats.sdEnergy));
    return t;
}

PercentileTexts percentileTexts(const AnalysisPointStatistics& stats)
{
    PercentileTexts t;
    for (size_t i = 0; i < kPercentileFactors.size(); ++i) {
        const double factor = kPercentileFactors[i].factor;
        t.velocity[i] = numberText(roundHundredths(percentile(stats, Quantity::Velocity, factor)));
        t.energy[i] = numberText(roundWholeEnergy(percentile(stats, Quantity::Energy, factor)));
        t.bounce[i] = numberText(roundHundredths(percentile(stats, Quantity::Bounce, factor)));
    }
    return t;
}

} // namespace vexa::analysis
