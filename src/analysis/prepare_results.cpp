// The results preparation after the last rock, in the written order.
#include "analysis/prepare_results.h"

#include "analysis/along_slope.h"
#include "analysis/distributions.h"
#include "analysis/result_tables.h"
#include "analysis/statistics.h"

namespace vexa::analysis {

// The statistics must come before the distributions, which read their class bounds from them. A
// false return stops at the failing step and leaves the results of the earlier ones in place.
bool prepareResults(RunResults& results)
{
    for (int k = 2; k <= kAnalysisPointCount; ++k) {
        if (!results.analysisPointDefined[k])
            results.tally[k].count = -1;
    }
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        // The count alone is not enough: an absent point now holds -1, which is also not 0. A
        // count of 0 must be kept out because computeStatistics divides by it.
        if (results.analysisPointDefined[k] && results.tally[k].count != 0) {
            computeStatistics(results.tally[k], results.statistics[k]);
            if (!isFinite(results.statistics[k]))
                return false;
        }
    }
    if (results.tally[1].count != 0) {
        if (!buildBounceDistribution(results, 1) || !buildVelocityDistribution(results, 1))
            return false;
    }
    if (!buildAlongSlopeSeries(results))
        return false;
    if (!buildCellEndTable(results))
        return false;
    buildRocksStoppedTable(results);
    return true;
}

} // namespace vexa::analysis
