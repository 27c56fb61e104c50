// The text report's inputs, read from the screens as they stand.
#include "ui/results/final/report_gathering.h"

#include "model/run_settings.h"
#include "ui/preview/preview_a_screen.h"
#include "ui/preview/preview_b_screen.h"
#include "ui/setup/dimensions_screen.h"
#include "ui/setup/rock_specifications_screen.h"
#include "ui/setup/setup_state.h"
#include "ui/shell/session.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vexa {

namespace {

std::string bytes(const QString& text)
{
    return text.toLatin1().toStdString();
}

std::string labelText(QWidget* screen, const char* name)
{
    if (!screen)
        return {};
    const auto* label = screen->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? bytes(label->text()) : std::string{};
}

std::string shapeText(int shapeCode)
{
    switch (shapeCode) {
    case ShapeDiscoidal:
        return std::string(kShapeDiscoidal);
    case ShapeCylindrical:
        return std::string(kShapeCylindrical);
    case ShapeSpherical:
        return std::string(kShapeSpherical);
    default:
        return {};
    }
}

} // namespace

ReportTexts gatherReportTexts(Session& session)
{
    ReportTexts t;
    t.currentPath = session.project.currentPath;
    const RunResults* results = session.results.get();
    const UnitTexts& units = unitTexts(results ? results->units : UnitSystem::US);

    if (auto* a = session.screens().existing<PreviewHeaderScreen>()) {
        InputSpecifications& s = t.specifications;
        s.units = bytes(a->cboUnits->currentText());
        s.numberOfCells = bytes(a->txtCellNumberAnswer->text());
        s.analysisPointX1 = bytes(a->txtAnalysisPointXAnswer1->text());
        s.analysisPointX2 = bytes(a->txtAnalysisPointXAnswer2->text());
        s.analysisPointX3 = bytes(a->txtAnalysisPointXAnswer3->text());
        s.initialYTop = bytes(a->txtInitialYTopAnswer->text());
        s.initialYBase = bytes(a->txtInitialYBaseAnswer->text());
        s.remarks = bytes(a->txtRemarks->toPlainText());
    } else {
        t.specifications = session.project.specifications;
    }

    if (auto* b = session.screens().existing<CellGridScreen>()) {
        const int n = b->geometry().rows;
        for (int row = 0; row < n; ++row) {
            CellTexts cell;
            for (int col = 1; col <= CellColumnCount; ++col) {
                b->moveToCell(col, row);
                cell[static_cast<size_t>(col - 1)] = bytes(b->txtGridder->text());
            }
            t.cells.push_back(cell);
        }
    } else {
        t.cells = session.project.cellTexts;
    }

    t.settings = runSettingTexts(session);
    QWidget* rock = session.screens().existing<RockSpecificationsScreen>();
    QWidget* dimensions = session.screens().existing<DimensionsScreen>();
    t.velocityUnitLabel = rock ? labelText(rock, "lblXVelocityUnits") : units.velocity;
    t.densityUnitLabel = rock ? labelText(rock, "lblDensityUnits") : units.density;
    t.lengthUnitLabel = dimensions ? labelText(dimensions, "lblDiameterUnits") : units.length;
    t.runShape = results ? shapeText(results->shapeCode) : t.settings.shape;

    t.resultRemarks = results ? results->remarks : session.project.specifications.remarks;
    t.velocityUnit = units.velocity;
    t.energyUnit = units.energy;
    t.lengthUnit = units.length;
    return t;
}

} // namespace vexa
