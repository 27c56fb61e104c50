// Preview part B's buttons: Save Changes, Back, Continue with its checks and the
// hand-over to the setup screens, and Print Input File.
#include "ui/design/desktop_design.h"
#include "ui/platform/path_names.h"
#include "ui/preview/preview_header_screen.h"
#include "ui/preview/cell_grid_screen.h"

#include "io/input_file_writer.h"
#include "io/run_checks.h"
#include "model/display_forms.h"
#include "ui/forms/check_feedback.h"
#include "ui/setup/dimensions_screen.h"
#include "ui/setup/rock_specifications_screen.h"
#include "ui/setup/setup_state.h"
#include "ui/shell/session.h"

namespace vexa {

void CellGridScreen::copyGridIntoCellTexts()
{
    SlopeProject& project = session_.project;
    project.cellTexts.resize(static_cast<size_t>(std::max(0, geometry_.rows)));
    for (int r = 0; r < geometry_.rows; ++r)
        for (int c = 1; c <= 7; ++c) {
            moveToCell(c, r);
            project.cellTexts[r][c - 1] = latin1(txtGridder->text());
        }
}

void CellGridScreen::saveChanges()
{
    session_.storeHeaderInProject();
    commitCurrent();
    const std::optional<QString> path = session_.saveAs(SaveFileKind::InputData);
    if (!path)
        return;
    const FileOutcome outcome = writeProjectInputFile(pathBytes(*path), session_.project);
    if (!outcome.ok()) {
        session_.showFileError(FileErrorTable::Writer, outcome.condition);
        return;
    }
    session_.project.fileModified = false;
    session_.markInputSaved();
}

void CellGridScreen::backClicked()
{
    copyGridIntoCellTexts();
    session_.navigateBack();
    showScreen(&session_.screens().get<PreviewHeaderScreen>());
    session_.previewBUnloading();
    hide();
    session_.screens().closeLater(this);
    session_.preview.cells.reset();
}

void CellGridScreen::continueClicked()
{
    commitCurrent();
    std::vector<GridRowTexts> grid(texts_.size());
    for (size_t r = 0; r < texts_.size(); ++r)
        for (int c = 0; c <= 7; ++c)
            grid[r][c] = latin1(texts_[r][c]);
    SlopeProject& project = session_.project;
    if (const CheckOutcome failure =
            checkPreviewCells(grid, project.cells, project.specifications)) {
        if (failure->gridColumn >= 0 && failure->gridRow >= 0)
            placeBox(failure->gridColumn, failure->gridRow);
        else if (geometry_.rows > 0)
            placeBox(7, geometry_.rows - 1);
        keepBoxInView();
        session_.platform().error(fromLatin1(failure->message), failure->helpTopic,
                                  fromLatin1(failure->title));
        if (failure->gridColumn >= 0) {
            // The refused text, selected where it stands, shows which cell the message means.
            txtGridder->setFocus();
            txtGridder->selectAll();
        }
        return;
    }
    copyGridIntoCellTexts();

    const UnitSystem system = projectUnitSystem(session_);
    const UnitTexts& units = unitTexts(system);
    SetupModel& setup = session_.setup;
    const FileState& state = session_.fileState();
    if (!state.rockScreenLeftBack() && !state.returnedFromResults()) {
        setup.texts.startX = numberText(defaultStartXVelocity(system));
        setup.texts.startY = numberText(defaultStartYVelocity(system));
        setup.texts.rockDensity = numberText(defaultRockDensity(system));
        if (session_.design)
            applyDesignRunTexts(*session_.design, setup.texts);
    }
    setup.unitLabels = SetupUnitLabels{units.velocity, units.density, units.length};
    QWidget* rock = &session_.screens().get<RockSpecificationsScreen>();
    session_.screens().get<DimensionsScreen>();
    emit session_.setupModelChanged();
    session_.centreHorizontally(rock);
    showScreen(rock);
    hide();
}

void CellGridScreen::printClicked()
{
    emit printRequested();
}

} // namespace vexa
