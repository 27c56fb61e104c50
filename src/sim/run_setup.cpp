// A run's set-up before the first rock, in a fixed order: the first failure found is the
// one a broken file reports.
#include "sim/run_setup.h"

#include "analysis/page_captions.h"
#include "model/display_forms.h"
#include "model/number_rules.h"
#include "model/unit_system.h"
#include "sim/checked_math.h"
#include "sim/rock_variety.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexa::sim {

namespace {

int wholeIndex(double value, int low, int high, const char* what)
{
    if (!(value >= low && value <= high))
        fail(what);
    return static_cast<int>(value);
}

void readAnalysisPoints(const InputSpecifications& spec, RunResults& results)
{
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        const std::string& text = spec.analysisPointX[static_cast<size_t>(k - 1)];
        const bool defined = k == 1 || !isAbsentAnalysisPoint(text);
        results.analysisPointDefined[k] = defined;
        results.analysisPointX[k] = defined ? numericValue(text) : 0.0;
    }
}

std::vector<CellLine> copyCells(const SlopeProject& project, int n)
{
    if (n < 1 || n > project.cellCount())
        fail("number of cells outside the cell table");
    std::vector<CellLine> cells(static_cast<size_t>(n) + 2);
    // Entries 0 and n + 1 stay empty: the spare entry's beginY 0 is read at the end
    // of the last cell.
    for (int i = 1; i <= n; ++i) {
        const SlopeCell& s = project.cells[static_cast<size_t>(i)];
        CellLine& c = cells[static_cast<size_t>(i)];
        c.surfaceRoughness = s.surfaceRoughness;
        c.tangentialCoefficient = s.tangentialCoefficient;
        c.normalCoefficient = s.normalCoefficient;
        c.beginX = s.beginX;
        c.beginY = static_cast<double>(s.beginY);
        c.endX = s.endX;
        c.endY = s.endY;
    }
    return cells;
}

void groundAndRoughness(RunResults& results, std::vector<CellLine>& cells, int n, double radius)
{
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (results.analysisPointDefined[k])
            results.tally[k].groundY =
                groundAt(cells, n, results.analysisPointX[k], "ground of an analysis point");
    }
    for (int i = 1; i <= n; ++i) {
        CellLine& c = cells[static_cast<size_t>(i)];
        c.roughnessAngle = roughnessAngleOf(c.surfaceRoughness, radius);
    }
}

void startingPositions(RunSetup& run, const std::vector<CellLine>& cells, int n, double base,
                       double step, double radius)
{
    const int rocks = run.numberOfRocks;
    run.startX.assign(static_cast<size_t>(rocks) + 1, 0.0);
    run.startY.assign(static_cast<size_t>(rocks) + 1, 0.0);
    for (int r = 1; r <= rocks; ++r) {
        const double y = base + r * step;
        const double x = startXForY(cells, n, y);
        run.startX[static_cast<size_t>(r)] = x;
        run.startY[static_cast<size_t>(r)] = y + radius;
    }
}

} // namespace

RunSetup setUpRun(const SlopeProject& project, const RunSettings& settings, RunResults& results)
{
    const InputSpecifications& spec = project.specifications;
    RunSetup run;

    // Analysis points, starting zone, number of cells, remarks.
    readAnalysisPoints(spec, results);
    const double yTop = numericValue(spec.initialYTop);
    const double yBase = numericValue(spec.initialYBase);
    const int n = wholeIndex(roundHalfEven(numericValue(spec.numberOfCells)), -32768, 32767,
                             "number of cells beyond 16 bits");
    results.remarks = spec.remarks;
    results.filePath = project.currentPath;
    std::vector<CellLine> cells = copyCells(project, n);
    results.numberOfCells = n;

    // Per-cell tallies; minimum velocities.
    results.cellEnd.assign(static_cast<size_t>(n) + 1, CellEndTally{});
    for (int k = 1; k <= kAnalysisPointCount; ++k)
        results.tally[k].minVelocity = 1000;

    // Constants by unit code.
    const char code = unitCode(spec.units);
    results.units = unitSystemFromCode(code);
    run.motion.constants = motionConstantsFor(code);
    run.motion.stopSpeed = settings.stopSpeed;
    results.stopSpeed = settings.stopSpeed;

    // Rocks, velocities, density; per-rock tables 0..N.
    run.numberOfRocks = settings.numberOfRocks;
    run.startXVelocity = settings.startXVelocity;
    run.startYVelocity = settings.startYVelocity;
    if (run.numberOfRocks < 0 || run.numberOfRocks > std::max(kMaxRocks, settings.maxRocks))
        fail("number of rocks outside 0..32767");
    results.numberOfRocks = run.numberOfRocks;
    // The per-rock entries of the distribution pages, for as many rocks as the pages
    // count; a larger design's pages count from the rocks' own values.
    for (int k = 1; k <= kAnalysisPointCount && run.numberOfRocks <= kMaxRocks; ++k) {
        results.tally[k].rockBounce.assign(static_cast<size_t>(run.numberOfRocks) + 1, RockEntry{});
        results.tally[k].rockVelocity.assign(static_cast<size_t>(run.numberOfRocks) + 1,
                                             RockEntry{});
    }

    // The drop in starting height from one rock to the next.
    const double step = checkedDiv(yTop - yBase, run.numberOfRocks, "number of rocks 0");

    // Body and display mass.
    const RockShape shape = rockShapeOf(settings.shape);
    results.rockShape = shape;
    run.motion.body = computeRockBody(shape, settings.diameter, settings.length, settings.thickness,
                                      settings.rockDensity, results.units);
    results.displayMass = run.motion.body.displayMass;
    results.rockMass = run.motion.body.mass;
    results.samples.kept = true;
    const double radius = run.motion.body.radius;

    // Ground Y of the analysis points; roughness angles.
    groundAndRoughness(results, cells, n, radius);

    // Starting positions, or what each rock draws for its own.
    if (settings.variability.empty()) {
        startingPositions(run, cells, n, yBase, step, radius);
    } else {
        results.variability = settings.variability;
        const RockVariety::PlainStart plain{yBase, yTop, run.startXVelocity, run.startYVelocity};
        run.variety = std::make_shared<const RockVariety>(settings.variability, cells, n,
                                                          run.numberOfRocks, plain, results.units);
    }

    // Stopped-rock table and slope bins.
    const CellLine& last = cells[static_cast<size_t>(n)];
    const double intervals = std::floor(last.endX / 10) + 1;
    if (!(intervals >= 1 && intervals <= kMaxStoppedIntervals))
        fail("stopped-rock table outside its range");
    results.stoppedIntervalCount = static_cast<int>(intervals);
    results.stoppedCount.assign(static_cast<size_t>(results.stoppedIntervalCount) + 2, 0);
    results.lastEndX = last.endX;
    results.slopeBinScale = checkedDiv(60, last.endX, "slope bin scale: last endX 0");
    double maxX = 0;
    for (int i = 1; i <= n; ++i)
        maxX = std::max(
            {maxX, cells[static_cast<size_t>(i)].beginX, cells[static_cast<size_t>(i)].endX});
    // Held in single precision, like the view's window: beyond its range is an overflow.
    if (!(maxX <= std::numeric_limits<float>::max()))
        fail("slope X beyond single precision");
    results.slopeMaxX = static_cast<float>(maxX);

    // The drawing window; the motion reads its bounds at every coarse evaluation.
    run.startingCellNumber = wholeIndex(std::floor(settings.startingCellNumber), 0, n + 1,
                                        "starting cell outside the cell table");
    run.endingCellNumber = wholeIndex(std::floor(settings.endingCellNumber), 0, n + 1,
                                      "ending cell outside the cell table");
    run.motion.windowBegin = cells[static_cast<size_t>(run.startingCellNumber)].beginX;
    run.motion.windowEnd = cells[static_cast<size_t>(run.endingCellNumber)].endX;

    // Caption and rock line.
    results.rockDescription =
        analysis::rockDescription(shape, settings.diameter, settings.length, settings.thickness,
                                  results.displayMass, results.units);
    run.caption = analysis::slopeViewCaption(project.currentPath, results.rockDescription);

    // Barriers: where each stands and an empty tally.
    results.barriers = settings.barriers;
    results.barrierTally.assign(settings.barriers.size(), BarrierTally{});
    for (const Barrier& b : settings.barriers)
        run.barrierGroundY.push_back(groundAt(cells, n, b.x));

    run.motion.cells = std::move(cells);
    run.motion.lastCell = n;
    return run;
}

} // namespace vexa::sim
