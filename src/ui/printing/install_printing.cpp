// The print buttons of the setup and preview screens: their texts and their jobs.
#include "ui/printing/install_printing.h"
#include "ui/platform/path_names.h"

#include "ui/preview/preview_a_screen.h"
#include "ui/preview/preview_b_screen.h"
#include "ui/printing/print_jobs.h"
#include "ui/setup/dimensions_screen.h"
#include "ui/setup/rock_specifications_screen.h"
#include "ui/setup/setup_state.h"
#include "ui/shell/session.h"

#include <QPlainTextEdit>
#include <QPointer>

namespace vexa {

namespace {

QString currentPath(const Session& session)
{
    return pathText(session.project.currentPath);
}

} // namespace

SimulationSpecificationsTexts simulationSpecificationsTexts(Session& session)
{
    SimulationSpecificationsTexts t;
    t.filePath = currentPath(session);
    if (auto* rock = session.screens().existing<RockSpecificationsScreen>()) {
        t.numberOfRocks = rock->txtNumberOfRocks->text();
        t.xVelocity = rock->txtStartX->text();
        t.xVelocityUnit = rock->lblXVelocityUnits->text();
        t.yVelocity = rock->txtStartY->text();
        t.yVelocityUnit = rock->lblYVelocityUnits->text();
        t.startingCell = rock->txtStartingCellNumber->text();
        t.density = rock->txtRockDensity->text();
        t.densityUnit = rock->lblDensityUnits->text();
        t.shape = rock->cboShape->currentText();
    }
    if (auto* dims = session.screens().existing<DimensionsScreen>()) {
        t.endingCell = dims->txtEndingCellNumber->text();
        t.diameter = dims->txtDiameter->text();
        t.diameterUnit = dims->lblDiameterUnits->text();
        t.length = dims->txtLength->text();
        t.lengthUnit = dims->lblLengthUnits->text();
        t.thickness = dims->txtThickness->text();
        t.thicknessUnit = dims->lblThicknessUnits->text();
    }
    return t;
}

InputFileTexts inputFileTexts(Session& session, CellGridScreen& grid)
{
    InputFileTexts t;
    t.filePath = currentPath(session);
    if (auto* a = session.screens().existing<PreviewHeaderScreen>()) {
        t.units = a->cboUnits->currentText();
        t.numberOfCells = a->txtCellNumberAnswer->text();
        t.analysisPoint1 = a->txtAnalysisPointXAnswer1->text();
        t.analysisPoint2 = a->txtAnalysisPointXAnswer2->text();
        t.analysisPoint3 = a->txtAnalysisPointXAnswer3->text();
        t.yTop = a->txtInitialYTopAnswer->text();
        t.yBase = a->txtInitialYBaseAnswer->text();
        t.remarks = a->txtRemarks->toPlainText();
    }
    t.cellCount = grid.geometry().rows;
    // Grid row c - 1 holds cell c; columns 1 to 7 its texts. Moving the edit box onto a
    // cell commits the one it leaves, so an edit in progress is printed too.
    QPointer<CellGridScreen> box(&grid);
    t.cellRow = [box](int cell) {
        QStringList texts;
        if (!box)
            return texts;
        for (int column = 1; column <= 7; ++column) {
            box->moveToCell(column, cell - 1);
            texts << box->txtGridder->text();
        }
        return texts;
    };
    return t;
}

void installPrinting(Session& session)
{
    session.screens().whenMade<DimensionsScreen>([&session](DimensionsScreen& dimensions) {
        QObject::connect(&dimensions, &DimensionsScreen::printRequested, &dimensions, [&session] {
            printSimulationSpecificationsJob(session, simulationSpecificationsTexts(session));
        });
    });
    session.screens().whenMade<CellGridScreen>([&session](CellGridScreen& grid) {
        QObject::connect(&grid, &CellGridScreen::printRequested, &grid, [&session, &grid] {
            printInputFileJob(session, inputFileTexts(session, grid));
        });
    });
}

} // namespace vexa
