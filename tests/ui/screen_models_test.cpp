// The screens' models: the header form's one map between InputSpecifications and its
// controls, and the report texts built from the session's models where the screens
// differ from the project.
#include "model/run_results.h"
#include "model/run_settings.h"
#include "ui/forms/header_form.h"
#include "ui/shell/session.h"
#include "ui/shell/session_report_texts.h"
#include "ui/support/find_control.h"
#include "ui/support/scripted_platform.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace vexa::test {
namespace {

InputSpecifications distinctSpecifications()
{
    InputSpecifications s;
    s.units = "Metric";
    s.numberOfCells = "12";
    s.analysisPointX[0] = "11";
    s.analysisPointX[1] = "22";
    s.analysisPointX[2] = "33";
    s.initialYTop = "44";
    s.initialYBase = "55";
    s.remarks = "Caf\xe9 remarks"; // a Latin-1 byte survives the round trip
    return s;
}

TEST(HeaderForm, EachFieldGoesToItsNamedControlAndBackInBothStyles)
{
    const InputSpecifications specs = distinctSpecifications();
    using S = InputSpecifications;
    using Field = const std::string& (*)(const S&);
    struct Control
    {
        const char* name;
        CheckField check;
        Field field;
    };
    const Control controls[] = {
        {"txtCellNumberAnswer", CheckField::NumberOfCells,
         [](const S& s) -> const std::string& { return s.numberOfCells; }},
        {"txtAnalysisPointXAnswer1", CheckField::AnalysisPointX1,
         [](const S& s) -> const std::string& { return s.analysisPointX[0]; }},
        {"txtAnalysisPointXAnswer2", CheckField::AnalysisPointX2,
         [](const S& s) -> const std::string& { return s.analysisPointX[1]; }},
        {"txtAnalysisPointXAnswer3", CheckField::AnalysisPointX3,
         [](const S& s) -> const std::string& { return s.analysisPointX[2]; }},
        {"txtInitialYTopAnswer", CheckField::InitialYTop,
         [](const S& s) -> const std::string& { return s.initialYTop; }},
        {"txtInitialYBaseAnswer", CheckField::InitialYBase,
         [](const S& s) -> const std::string& { return s.initialYBase; }},
    };
    for (HeaderForm::Style style : {HeaderForm::Style::Wizard, HeaderForm::Style::Preview}) {
        HeaderForm form(style);
        int edits = 0;
        QObject::connect(&form, &HeaderForm::edited, [&edits] { ++edits; });
        form.fill(specs);
        EXPECT_GT(edits, 0);
        for (const Control& c : controls) {
            auto* box = control<QLineEdit>(form, c.name);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text().toLatin1().toStdString(), c.field(specs)) << c.name;
            EXPECT_EQ(form.checkFields().at(c.check), box) << c.name;
        }
        EXPECT_EQ(form.checkFields().at(CheckField::Units), control<QComboBox>(form, "cboUnits"));
        EXPECT_EQ(control<QPlainTextEdit>(form, "txtRemarks")->toPlainText(),
                  QString::fromLatin1("Caf\xe9 remarks"));

        const InputSpecifications back = form.fields();
        EXPECT_EQ(back.units, specs.units);
        for (const Control& c : controls)
            EXPECT_EQ(c.field(back), c.field(specs)) << c.name;
        EXPECT_EQ(back.remarks, specs.remarks);

        // The cell number keeps its three characters, as the file's field does.
        control<QLineEdit>(form, "txtCellNumberAnswer")->setText("1234");
        EXPECT_EQ(form.fields().numberOfCells, "123");

        form.clear();
        const InputSpecifications empty = form.fields();
        EXPECT_EQ(empty.units, "U.S.");
        EXPECT_TRUE(empty.numberOfCells.empty() && empty.analysisPointX[0].empty() &&
                    empty.initialYTop.empty() && empty.remarks.empty());
    }
}

class SessionReportTexts : public ::testing::Test
{
  protected:
    ScriptedPlatform platform;
    Session session{platform};
};

TEST_F(SessionReportTexts, TheScreensModelsComeBeforeTheProjectAndTheResults)
{
    session.project.currentPath = "/data/SLOPE.DAT";
    session.project.specifications.units = "U.S.";
    session.project.specifications.remarks = "Project remarks";
    session.project.cellTexts = {CellTexts{"1", "2", "3", "4", "5", "6", "7"}};
    auto results = std::make_shared<RunResults>();
    results->units = UnitSystem::Metric;
    results->rockShape = RockShape::Cylindrical;
    results->remarks = "Given by the run";
    session.results = results;
    session.resultPagesModel.remarks = "Edited on the result page";

    // No preview and no set-up screen: the project's texts and the results' units.
    ReportTexts t = sessionReportTexts(session);
    EXPECT_EQ(t.currentPath, "/data/SLOPE.DAT");
    EXPECT_EQ(t.specifications.remarks, "Project remarks");
    ASSERT_EQ(t.cells.size(), 1u);
    EXPECT_EQ(t.cells[0][6], "7");
    EXPECT_EQ(t.settings.numberOfRocks, "100");
    EXPECT_EQ(t.velocityUnitLabel, "m/sec");
    EXPECT_EQ(t.lengthUnitLabel, "m");
    EXPECT_EQ(t.runShape, "Cylindrical");
    EXPECT_EQ(t.resultRemarks, "Edited on the result page");
    EXPECT_EQ(t.energyUnit, "J");

    // The preview and set-up models, as their screens hold them.
    InputSpecifications shown = session.project.specifications;
    shown.remarks = "Shown on part A";
    session.preview.header = shown;
    session.preview.cells = std::vector<CellTexts>(2);
    (*session.preview.cells)[1][0] = "0.9";
    session.setup.texts.numberOfRocks = "250";
    session.setup.texts.shape = "Discoidal"; // the box as it stands now
    session.setup.unitLabels = SetupUnitLabels{"ft/sec", "lb/ft^3", "ft"};
    t = sessionReportTexts(session);
    EXPECT_EQ(t.specifications.remarks, "Shown on part A");
    ASSERT_EQ(t.cells.size(), 2u);
    EXPECT_EQ(t.cells[1][0], "0.9");
    EXPECT_EQ(t.settings.numberOfRocks, "250");
    EXPECT_EQ(t.settings.shape, "Discoidal");
    EXPECT_EQ(t.runShape, "Cylindrical");
    EXPECT_EQ(t.velocityUnitLabel, "ft/sec");
    EXPECT_EQ(t.densityUnitLabel, "lb/ft^3");
    EXPECT_EQ(t.lengthUnitLabel, "ft");
    // The column heads follow the run's units, the remarks the result page.
    EXPECT_EQ(t.velocityUnit, "m/sec");
    EXPECT_EQ(t.resultRemarks, "Edited on the result page");

    // Before a run: the remarks of the project, the shape of the box.
    session.results.reset();
    t = sessionReportTexts(session);
    EXPECT_EQ(t.resultRemarks, "Project remarks");
    EXPECT_EQ(t.runShape, "Discoidal");
    EXPECT_EQ(t.velocityUnit, "ft/sec");
}

} // namespace
} // namespace vexa::test
