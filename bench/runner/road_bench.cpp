// One run through the runner's road with every table made, as the Python module's
// vexa.run makes it: the C++ side of bench/python/call_overhead.py.
#include "app/runner/runner_options.h"
#include "app/runner/runner_road.h"
#include "app/runner/runner_summary.h"
#include "io/data_export.h"
#include "io/data_tables.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>

namespace {

using namespace vexa;
using namespace vexa::runner;

void BM_RoadWithTables(benchmark::State& state)
{
    const std::vector<std::string> args = {VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat",
                                           "--rocks", std::to_string(state.range(0)),
                                           "--diameter", "2"};
    std::string error;
    const std::optional<RunnerOptions> options = parseRunnerOptions(args, error);
    if (!options)
        std::abort();
    for (auto _ : state) {
        std::ostringstream err;
        RunnerRun run;
        openCheckAndRun(*options, err, {}, run);
        if (run.status != 0)
            std::abort();
        const std::vector<DataTable> tables = resultDataTables(run.results);
        std::size_t bytes = 0;
        for (const DataTable& table : tables)
            bytes += csvTableBytes(table).size();
        bytes += jsonDocumentBytes(run.results, tables).size();
        std::ostringstream out;
        printSummary(out, run.project, run.texts, run.settings, run.results, *options);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_RoadWithTables)->Arg(1)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
