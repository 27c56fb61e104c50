// The run: setup, the rock loop with its observer, and completion. One failure path
// covers every step; nothing thrown inside crosses this boundary.
#include "sim/run_simulation.h"

#include "analysis/prepare_results.h"
#include "sim/checked_math.h"
#include "sim/recorder.h"
#include "sim/rock_motion.h"
#include "sim/run_setup.h"

#include <new>
#include <optional>

namespace vexa::sim {

namespace {

RunSummary failed(RunResults& results, RunSummary summary, const char* what)
{
    results.reset();
    summary.outcome = RunOutcome::Failed;
    summary.failureDetail = what;
    return summary;
}

} // namespace

RunSummary runSimulation(const SlopeProject& project, const RunSettings& settings,
                         RunObserver& observer, RandomSource& random, RunResults& results)
{
    RunSummary summary;
    results.reset();
    // Variability draws from the 64-bit generator's streams only (run_on_streams.h).
    if (!settings.variability.empty()) {
        summary.outcome = RunOutcome::Failed;
        summary.failureDetail = "variability is drawn from the 64-bit generator's streams only";
        return summary;
    }
    try {
        const RunSetup run = setUpRun(project, settings, results);
        if (const auto* lcg = dynamic_cast<const Lcg24Random*>(&random))
            results.randomStartState = lcg->state();
        // The view shows itself and draws the profile.
        observer.runStarting(run.caption, run.startingCellNumber, run.endingCellNumber);
        const bool drawsPath = observer.drawsPath();

        Recorder recorder(results, run.motion.constants, run.motion.body.mass,
                          run.motion.body.momentOfInertia);
        const bool recordsRocks = observer.recordsRocks();
        recorder.keepRockRecords(recordsRocks);
        std::optional<BarrierField> barriers;
        if (!settings.barriers.empty())
            barriers.emplace(settings.barriers, run.barrierGroundY, results.barrierTally,
                             run.motion.constants, run.motion.body.mass,
                             run.motion.body.momentOfInertia);
        RockMotion motion(run.motion, recorder, random, observer, drawsPath,
                          barriers ? &*barriers : nullptr);
        motion.resetRunState();

        const int rocks = run.numberOfRocks;
        for (int r = 1; r <= rocks; ++r) {
            if (r % 5 == 0) {
                observer.processPendingEvents();
                // The file was closed meanwhile: its state is gone, touch nothing.
                if (observer.fileClosed()) {
                    summary.outcome = RunOutcome::FileClosed;
                    summary.evaluations = motion.evaluations();
                    summary.impacts = motion.impacts();
                    return summary;
                }
            }
            if (observer.endRequested() && observer.confirmEnd()) {
                results.reset();
                summary.outcome = RunOutcome::EndedByUser;
                summary.evaluations = motion.evaluations();
                summary.impacts = motion.impacts();
                return summary;
            }
            observer.rockStarting(r, rocks);
            const double x0 = run.startX[static_cast<size_t>(r)];
            const double y0 = run.startY[static_cast<size_t>(r)];
            recorder.startRock(r, x0, y0);
            if (barriers)
                barriers->startRock(r);
            motion.simulate(r, x0, y0, run.startXVelocity, run.startYVelocity);
            if (recordsRocks)
                observer.rockRecorded(recorder.rockRecord());
            observer.rockFinished();
        }
        summary.evaluations = motion.evaluations();
        summary.impacts = motion.impacts();

        if (!analysis::prepareResults(results))
            return failed(results, summary, "results preparation");
        summary.outcome = RunOutcome::Completed;
        observer.runComplete(results);
        return summary;
    } catch (const RunFailure& failure) {
        return failed(results, summary, failure.what);
    } catch (const std::bad_alloc&) {
        return failed(results, summary, "out of memory");
    } catch (...) {
        return failed(results, summary, "unexpected exception");
    }
}

RunSummary runSimulation(const SlopeProject& project, const RunSettings& settings,
                         RunObserver& observer, RunResults& results)
{
    return runSimulation(project, settings, observer, processRandom(), results);
}

} // namespace vexa::sim
