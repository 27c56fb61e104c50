// Filling the two table pages with long tables: the rocks-stopped page of a long
// slope (one row per 10 units of X) and the cell-end page of many cells, directly and
// through opening a results file written by the runner.
#include "bench_platform.h"
#include "model/display_forms.h"
#include "model/run_results.h"
#include "runner/runner.h"
#include "ui/results/grid_control.h"
#include "ui/results/table_pages.h"
#include "ui/results/install_results.h"
#include "ui/results/result_presenter.h"
#include "ui/shell/session.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace vexa {
namespace {

// A table of `rows` rows (the heading row included) shaped as the run builds it.
TextGrid longTable(int rows, int columns)
{
    TextGrid grid;
    grid.resize(rows, columns);
    for (int c = 0; c < columns; ++c)
        grid.at(0, c) = "Heading " + std::to_string(c);
    for (int r = 1; r < rows; ++r) {
        grid.at(r, 0) = paddedNumberText(10.0 * (r - 1)) + " To " + paddedNumberText(10.0 * r);
        for (int c = 1; c < columns; ++c)
            grid.at(r, c) = paddedNumberText(r % 97 + c);
    }
    return grid;
}

void fillPage(benchmark::State& state, bool cellEnd)
{
    const int rows = static_cast<int>(state.range(0));
    BenchPlatform platform;
    for (auto _ : state) {
        Session session(platform);
        installResultScreens(session);
        session.results = std::make_shared<RunResults>();
        if (cellEnd)
            session.results->cellEndTable.grid = longTable(rows, 6);
        else
            session.results->rocksStoppedTable.grid = longTable(rows, 2);
        ResultPresenter& pages = *resultPresenter(session);
        GridControl* grid =
            cellEnd ? pages.cellEndPage().findChild<GridControl*>("grdDataCollected")
                    : pages.rocksStoppedPage().findChild<GridControl*>("grdRocksStopped");
        if (cellEnd)
            pages.cellEndPage().writeHeadings();
        else
            pages.rocksStoppedPage().writeHeadings();
        if (grid->rows() != rows)
            state.SkipWithError("the grid does not hold every row");
        benchmark::DoNotOptimize(grid->text(rows - 1, 1));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FillRocksStoppedPage(benchmark::State& state)
{
    fillPage(state, false);
}
void BM_FillCellEndPage(benchmark::State& state)
{
    fillPage(state, true);
}

// A results file of a 2,000,000-ft slope, written once by the runner.
QString longSlopeResultsFile(const QTemporaryDir& dir)
{
    const QString input = dir.filePath("long_slope.dat");
    QFile f(input);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write("\"U.S.\",1,1000000,\"\",\"\",2000010,2000020,\"long slope\"\r\n"
            "1,.8,.3,0,2000000,2000000,0\r\n");
    f.close();
    const QString results = dir.filePath("long_slope.vxa");
    std::ostringstream out;
    std::ostringstream err;
    const int status = runner::runVexaRun({input.toStdString(), "--rocks", "10", "--diameter", "2",
                                           "--results", results.toStdString(), "--quiet"},
                                          out, err);
    if (status != runner::ExitDone) {
        std::cerr << "the runner failed: " << err.str() << "\n";
        return {};
    }
    return results;
}

void BM_OpenLongResultsFileToRocksStopped(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = longSlopeResultsFile(dir);
    if (path.isEmpty()) {
        state.SkipWithError("no results file");
        return;
    }
    BenchPlatform platform;
    for (auto _ : state) {
        Session session(platform);
        installResultScreens(session);
        if (!session.openPath(path)) {
            state.SkipWithError("the results file did not open");
            break;
        }
        RocksStoppedPage& page = resultPresenter(session)->rocksStoppedPage();
        page.writeHeadings();
        state.counters["rows"] = page.findChild<GridControl*>("grdRocksStopped")->rows();
    }
}

BENCHMARK(BM_FillRocksStoppedPage)
    ->Arg(20001)
    ->Arg(200001)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_FillCellEndPage)
    ->Arg(20001)
    ->Arg(200001)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_OpenLongResultsFileToRocksStopped)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
} // namespace vexa

int main(int argc, char** argv)
{
    return vexa::runDesktopBenchmarks(argc, argv);
}
