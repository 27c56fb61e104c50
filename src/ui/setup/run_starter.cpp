// The run on screen and what each of its outcomes leaves.
#include "ui/setup/run_starter.h"

#include "ui/forms/check_feedback.h"
#include "ui/report/run_path_density.h"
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
    // The report's path density costs the run nothing: it is counted when a report first
    // asks for it, from what the run starts with.
    auto density = std::make_shared<const RunPathDensity>(session.project, settings,
                                                          sim::processRandom());
    sim::RunOutcome outcome;
    {
        SlopeViewObserver observer(session, view);
        outcome =
            runOnWorker(session.project, settings, observer, sim::processRandom(), *results).outcome;
    }
    session.pathDensity = outcome == sim::RunOutcome::Completed ? density : nullptr;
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
