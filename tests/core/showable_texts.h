// Test check shared by the hardening and fuzz-regression tests: what the pages show of
// an analysis point is never a NaN or an infinity.
#pragma once

#include "analysis/statistics_texts.h"
#include "model/run_results.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::testing {

inline bool isShowable(const std::string& text)
{
    return text.find("NaN") == std::string::npos && text.find("1E+999") == std::string::npos;
}

// The data page and statistics page texts of point k.
inline void expectShowablePointTexts(const RunResults& results, int k)
{
    const analysis::DataPageTexts d =
        analysis::dataPageTexts(results.tally[k], results.statistics[k]);
    for (const std::string* t : {&d.maxVelocity, &d.averageVelocity, &d.minVelocity, &d.sdVelocity,
                                 &d.maxBounce, &d.averageBounce, &d.geometricMeanBounce,
                                 &d.geometricSdBounce, &d.maxEnergy, &d.averageEnergy, &d.sdEnergy})
        EXPECT_TRUE(isShowable(*t)) << *t;
    const analysis::PercentileTexts p = analysis::percentileTexts(results.statistics[k]);
    for (const auto* row : {&p.velocity, &p.energy, &p.bounce})
        for (const std::string& t : *row)
            EXPECT_TRUE(isShowable(t)) << t;
}

} // namespace vexa::testing
