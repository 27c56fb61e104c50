// The run on the 64-bit generator: the rocks from the pipeline, in rock order, into the
// tallies and the observer; the outcomes as runSimulation gives them.
#include "sim/run_on_streams.h"

#include "analysis/prepare_results.h"
#include "sim/checked_math.h"
#include "sim/recorder.h"
#include "sim/rock_pipeline.h"
#include "sim/rock_variety.h"
#include "sim/run_setup.h"

#include <new>

namespace vexa::sim {

namespace {

void addToClass(ClassSamples& c, const RockSlot& rock)
{
    c.rocks += 1;
    c.sumMass += rock.drawn.mass;
    if (rock.log.stoppedX)
        c.stopX.push_back(*rock.log.stoppedX);
    for (const RockLog::PointSample& sample : rock.log.points)
        c.energy[static_cast<size_t>(sample.point)].push_back(sample.energy);
}

} // namespace

RunSummary runSimulationOnStreams(const SlopeProject& project, const RunSettings& settings,
                                  RunObserver& observer, const StreamRun& streams,
                                  RunResults& results)
{
    RunSummary summary;
    results.reset();
    const auto failed = [&](const char* what) {
        results.reset();
        summary.outcome = RunOutcome::Failed;
        summary.failureDetail = what;
        return summary;
    };
    try {
        const RunSetup run = setUpRun(project, settings, results);
        observer.runStarting(run.caption, run.startingCellNumber, run.endingCellNumber);
        const bool drawsPath = observer.drawsPath();

        Recorder recorder(results, run.motion.constants, run.motion.body.mass,
                          run.motion.body.momentOfInertia);
        const bool recordsRocks = observer.recordsRocks();
        RockPipeline pipeline(run, results, drawsPath, recordsRocks, streamSeed(streams.key),
                              streams.threads);
        if (run.variety)
            results.classSamples.resize(run.variety->variability().classes.size());
        const int rocks = run.numberOfRocks;
        for (int r = 1; r <= rocks; ++r) {
            if (r % 5 == 0) {
                observer.processPendingEvents();
                // The file was closed meanwhile: its state is gone, touch nothing.
                if (observer.fileClosed()) {
                    summary.outcome = RunOutcome::FileClosed;
                    return summary;
                }
            }
            if (observer.endRequested() && observer.confirmEnd()) {
                results.reset();
                summary.outcome = RunOutcome::EndedByUser;
                return summary;
            }
            observer.rockStarting(r, rocks);
            const RockSlot& rock = pipeline.take(r);
            summary.evaluations += rock.evaluations;
            summary.impacts += rock.impacts;
            if (rock.failure)
                fail(rock.failure);
            if (!rock.path.empty())
                observer.pathPoints(rock.path.data(), rock.path.size());
            recorder.addRock(rock.log);
            addRockBarriers(rock.barriers, results.barrierTally);
            if (rock.drawn.rockClass > 0)
                addToClass(results.classSamples[static_cast<size_t>(rock.drawn.rockClass - 1)],
                           rock);
            if (recordsRocks)
                observer.rockRecorded(rock.record);
            pipeline.release(r);
            observer.rockFinished();
        }
        pipeline.mergeEnvelopes(results);

        if (!analysis::prepareResults(results))
            return failed("results preparation");
        summary.outcome = RunOutcome::Completed;
        observer.runComplete(results);
        return summary;
    } catch (const RunFailure& failure) {
        return failed(failure.what);
    } catch (const std::bad_alloc&) {
        return failed("out of memory");
    } catch (...) {
        return failed("unexpected exception");
    }
}

} // namespace vexa::sim
