// The text report's inputs, from the models of the screens that show them.
#include "ui/shell/session_report_texts.h"

#include "model/run_settings.h"
#include "ui/shell/session.h"

namespace vexa {

ReportTexts sessionReportTexts(Session& session)
{
    // A value typed into preview part B's edit box and not yet moved away from counts.
    session.commitPendingEdits();
    const SlopeProject& project = session.project;
    const RunResults* results = session.results.get();
    const SetupModel& setup = session.setup;
    ReportTexts t =
        reportTextsOf(project.currentPath, session.preview.header.value_or(project.specifications),
                      session.preview.cells.value_or(project.cellTexts), setup.texts,
                      results ? std::string(shapeText(results->rockShape)) : setup.texts.shape,
                      results ? results->units : UnitSystem::US);
    if (setup.unitLabels) {
        t.velocityUnitLabel = setup.unitLabels->velocity;
        t.densityUnitLabel = setup.unitLabels->density;
        t.lengthUnitLabel = setup.unitLabels->length;
    }
    t.resultRemarks = results ? session.resultPagesModel.remarks : project.specifications.remarks;
    return t;
}

} // namespace vexa
