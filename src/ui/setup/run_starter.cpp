// The run on screen and what each of its outcomes leaves.
#include "ui/setup/run_starter.h"

#include "ui/forms/check_feedback.h"
#include "ui/report/path_density.h"
#include "ui/shell/session.h"
#include "ui/slopeview/slope_profile_view.h"
#include "ui/slopeview/worker_run.h"

#include <QPointer>

#include <memory>

namespace vexa {

sim::RunOutcome startRun(Session& session, const RunSettings& settings)
{
    auto* view = &session.screens().get<SlopeProfileView>();
    auto results = std::make_shared<RunResults>();
    session.results = results;
    sim::RunOutcome outcome;
    {
        SlopeViewObserver observer(session, view);
        // The report's path density is counted on the worker, as the rocks roll.
        std::shared_ptr<PathDensityObserver> density;
        outcome = runOnWorker(session.project, settings, observer, sim::processRandom(), *results,
                              [&density](const SlopeProject& project, sim::RunObserver& next) {
                                  density = std::make_shared<PathDensityObserver>(project, next);
                                  return density;
                              })
                      .outcome;
        session.pathDensity =
            outcome == sim::RunOutcome::Completed && density ? density->density() : nullptr;
    }
    switch (outcome) {
    case sim::RunOutcome::Completed:
        session.resultsUnsaved = true;
        break;
    case sim::RunOutcome::EndedByUser:
        if (session.results == results)
            session.results.reset();
        session.closeFile();
        break;
    case sim::RunOutcome::FileClosed:
        break;
    case sim::RunOutcome::Failed: {
        if (session.results == results)
            session.results.reset();
        // The two lines are joined by a carriage return; message texts break at "\n".
        const QString text = QString::fromLatin1(sim::kRunFailureMessage).replace('\r', '\n');
        session.platform().error(text, 230);
        session.beginClose(FileState::CloseReason::RunFailed);
        session.closeFile();
        break;
    }
    }
    return outcome;
}

} // namespace vexa
