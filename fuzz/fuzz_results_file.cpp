// The results file reader on any bytes, then what the result pages do with a file
// that was read: the page texts and percentiles of every point with data, never a NaN.
// A file the reader accepts, written out again by the writer, reads back with the same
// shape.
#include "analysis/statistics_texts.h"
#include "fuzz_support.h"
#include "io/results_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using vexa::fuzzing::require;

using namespace vexa;

namespace {

// The writer puts a blank for each carriage return or line feed inside a text.
std::string blanksForLineBreaks(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

void requireShowable(const std::string& text)
{
    require(text.find("NaN") == std::string::npos);
}

// The data and statistics pages of every point with data: never a NaN on them.
void showPages(const RunResults& results)
{
    for (int k = 1; k <= 3; ++k) {
        if (!results.hasData(k))
            continue;
        const analysis::DataPageTexts d =
            analysis::dataPageTexts(results.tally[k], results.statistics[k]);
        for (const std::string* t :
             {&d.maxVelocity, &d.averageVelocity, &d.minVelocity, &d.sdVelocity, &d.maxBounce,
              &d.averageBounce, &d.geometricMeanBounce, &d.geometricSdBounce, &d.maxEnergy,
              &d.averageEnergy, &d.sdEnergy})
            requireShowable(*t);
        const analysis::PercentileTexts p = analysis::percentileTexts(results.statistics[k]);
        for (const auto* row : {&p.velocity, &p.energy, &p.bounce})
            for (const std::string& t : *row)
                requireShowable(t);
        (void)analysis::rocksPassingText(results.tally[k].count);
    }
}

void requireSameShape(const RunResults& a, const RunResults& b)
{
    for (int k = 1; k <= 3; ++k) {
        require(a.hasData(k) == b.hasData(k));
        if (!a.hasData(k))
            continue;
        require(a.tally[k].count == b.tally[k].count);
        require(a.bounceChart[k].points.size() == b.bounceChart[k].points.size());
        require(a.velocityChart[k].points.size() == b.velocityChart[k].points.size());
        require(blanksForLineBreaks(a.velocityChart[k].caption) == b.velocityChart[k].caption);
    }
    require(a.bounceHeightGraph.points.size() == b.bounceHeightGraph.points.size());
    require(a.velocityGraph.points.size() == b.velocityGraph.points.size());
    require(a.cellEndTable.grid.rows == b.cellEndTable.grid.rows);
    require(a.rocksStoppedTable.grid.rows == b.rocksStoppedTable.grid.rows);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RunResults results;
    ResultsFilePageTexts pages;
    const FileOutcome outcome = readResultsFile(bytes, results, pages);
    require(outcome.ok() || outcome.condition == FileCondition::ReadPastEnd ||
            outcome.condition == FileCondition::BadFormat);
    if (!outcome.ok())
        return 0;
    showPages(results);

    const std::string written = resultsFileBytes(results, pages.currentPath, pages.remarks);
    RunResults again;
    ResultsFilePageTexts pagesAgain;
    require(readResultsFile(written, again, pagesAgain).ok());
    require(pagesAgain.firstPageIsNoData == pages.firstPageIsNoData);
    requireSameShape(results, again);
    return 0;
}
