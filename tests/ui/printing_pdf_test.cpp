// Every printed text page as a real PDF from a run of an example slope, read back with
// pdftotext. The PDFs stay in the build folder (printing_pdfs/) to be looked at.
#include "analysis/statistics_texts.h"
#include "io/input_file_reader.h"
#include "model/display_forms.h"
#include "model/run_results.h"
#include "model/run_settings.h"
#include "sim/project_cells.h"
#include "sim/random_source.h"
#include "sim/run_observer.h"
#include "sim/run_simulation.h"
#include "ui/platform/printer_surface.h"
#include "ui/pages/input_page_texts.h"
#include "ui/printing/page_bodies.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

using namespace vexa;

namespace {

QString q(const std::string& s)
{
    return QString::fromLatin1(s.c_str());
}

// The runs the pages are printed from: 100 spherical rocks of 2 ft down the road cut
// (rocks reach its analysis point at the ditch), down the long mountain slope (24 cells)
// and down a slope whose analysis point 1 lies upslope of the release (the no-data page).
struct ExampleRun
{
    SlopeProject project;
    RunSettings settings;
    RunResults results;
    bool completed = false;

    explicit ExampleRun(const std::string& path)
    {
        const std::string name = path.substr(path.find_last_of('/') + 1);
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string text = bytes.str();
        if (!readCurrentInputFile(text, project).ok())
            return;
        project.currentPath = "/home/eng/slopes/" + name;
        sim::makeCellsFromTexts(project);
        const int n = project.cellCount();
        settings.numberOfRocks = 100;
        settings.startXVelocity = 1;
        settings.startYVelocity = -1;
        settings.rockDensity = 165;
        settings.shape = "Spherical";
        settings.diameter = 2;
        settings.startingCellNumber = 1;
        settings.endingCellNumber = n;
        sim::RunObserver none;
        sim::Lcg24Random random;
        completed = sim::runSimulation(project, settings, none, random, results).outcome ==
                    sim::RunOutcome::Completed;
    }

    QString pointLine(int k) const
    {
        return QString("Analysis Point %1: X = ").arg(k) +
               q(paddedNumberText(results.analysisPointX[k])) +
               ", Y = " + q(paddedNumberText(roundHalfEven(results.tally[k].groundY)));
    }
};

const ExampleRun& roadCutRun()
{
    static const ExampleRun run(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat");
    return run;
}

const ExampleRun& mountainRun()
{
    static const ExampleRun run(VEXA_EXAMPLES_DIR "/mountain_slope_long.dat");
    return run;
}

// Point 1 lies upslope of the release: no rock passes it.
const ExampleRun& upslopeRun()
{
    static const ExampleRun run(VEXA_TEST_DATA_DIR "/results/point_one_upslope.dat");
    return run;
}

QString pdfFolder()
{
    const QString dir = QString(VEXA_BINARY_DIR) + "/printing_pdfs";
    QDir().mkpath(dir);
    return dir;
}

// Prints `copies` copies of a page into a PDF and returns its text (pdftotext -layout)
// and its page count.
struct PdfText
{
    QString text;
    int pages = 0;
};

PdfText printPdf(const QString& name, const std::function<void(PrinterSurface&)>& body,
                 int copies = 1)
{
    const QString path = pdfFolder() + "/" + name + ".pdf";
    QFile::remove(path);
    QPrinterSurface surface(makePdfPrinter(path));
    for (int i = 0; i < copies; ++i)
        body(surface);
    const int pages = surface.pageCount();
    EXPECT_TRUE(surface.end());
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    return {text, pages};
}

AnalysisPointPageTexts dataPageTexts(const ExampleRun& run, int k)
{
    const RunResults& r = run.results;
    const auto v = analysis::dataPageTexts(r.tally[k], r.statistics[k]);
    AnalysisPointPageTexts t;
    t.filePath = q(run.project.currentPath);
    t.analysisPoint = run.pointLine(k);
    t.rockInfo = q(r.rockDescription);
    t.rocksPast = q(analysis::rocksPassingText(r.tally[k].count));
    t.velocityHead = q(analysis::velocityCaption(r.units));
    t.bounceHead = q(analysis::bounceCaption(r.units));
    t.kineticHead = q(analysis::energyCaption(r.units));
    t.maxVelocity = "Maximum: " + q(v.maxVelocity);
    t.avgVelocity = "Average: " + q(v.averageVelocity);
    t.minVelocity = "Minimum: " + q(v.minVelocity);
    t.sdVelocity = "Std. Dev.: " + q(v.sdVelocity);
    t.maxBounce = "Maximum: " + q(v.maxBounce);
    t.avgBounce = "Average: " + q(v.averageBounce);
    t.gMeanBounce = "G. Mean: " + q(v.geometricMeanBounce);
    t.sdBounce = "Std. Dev.: " + q(v.geometricSdBounce);
    t.maxKinetic = "Maximum: " + q(v.maxEnergy);
    t.avgKinetic = "Average: " + q(v.averageEnergy);
    t.sdKinetic = "Std. Dev.: " + q(v.sdEnergy);
    t.remarks = q(run.project.specifications.remarks);
    return t;
}

std::vector<PrintedGridRow> gridRows(const TextGrid& grid)
{
    std::vector<PrintedGridRow> rows;
    for (int r = 1; r < grid.rows; ++r) {
        PrintedGridRow row;
        for (int c = 0; c < grid.columns; ++c)
            row.cells << q(grid.at(r, c));
        row.heightTwips = 240;
        rows.push_back(row);
    }
    return rows;
}

// pdftotext joins the words of a line with runs of blanks; compare word by word.
bool hasLine(const QString& text, const QString& line)
{
    const QString words = line.simplified();
    for (const QString& l : text.split('\n'))
        if (l.simplified().contains(words))
            return true;
    return false;
}

} // namespace

class PrintedPdf : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.completed);
        ASSERT_TRUE(mountain.completed);
        ASSERT_TRUE(upslope.completed);
        // pdftotext ships with poppler-utils.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
    }
    const ExampleRun& run = roadCutRun();
    const ExampleRun& mountain = mountainRun();
    const ExampleRun& upslope = upslopeRun();
};

TEST_F(PrintedPdf, DataPageOfAnExampleRun)
{
    const AnalysisPointPageTexts t = dataPageTexts(run, 1);
    ASSERT_GT(run.results.tally[1].count, 0);
    const PdfText pdf =
        printPdf("1_analysis_point_data", [&](PrinterSurface& s) { printAnalysisPointPage(s, t); });
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(hasLine(pdf.text, "VEXA Analysis Point Data - " + t.filePath))
        << pdf.text.toStdString();
    EXPECT_TRUE(hasLine(pdf.text, t.analysisPoint));
    EXPECT_TRUE(hasLine(pdf.text, t.rockInfo));
    EXPECT_TRUE(hasLine(pdf.text, t.velocityHead + " " + t.bounceHead + " " + t.kineticHead));
    EXPECT_TRUE(hasLine(pdf.text, t.maxVelocity + " " + t.maxBounce + " " + t.maxKinetic));
    EXPECT_TRUE(hasLine(pdf.text, "Remarks: Highway road cut above a talus slope"));
}

TEST_F(PrintedPdf, NoDataAndStatisticsPages)
{
    ASSERT_EQ(upslope.results.tally[1].count, 0);
    const NoDataPageTexts none{
        {q(upslope.project.currentPath), upslope.pointLine(1), q(upslope.results.rockDescription)},
        "(NO ROCKS PAST ANALYSIS POINT 1)",
        q(upslope.project.specifications.remarks)};
    PdfText pdf = printPdf("2_no_data", [&](PrinterSurface& s) { printNoDataPage(s, none); });
    EXPECT_TRUE(hasLine(pdf.text, "NO ROCKS PAST ANALYSIS POINT 1"));
    EXPECT_TRUE(hasLine(pdf.text, none.analysisPoint));
    EXPECT_FALSE(pdf.text.contains("(NO ROCKS"));

    const RunResults& r = run.results;
    const auto p = analysis::percentileTexts(r.statistics[1]);
    StatisticsPageTexts t;
    t.filePath = q(run.project.currentPath);
    t.analysisPoint = run.pointLine(1);
    t.rockInfo = q(r.rockDescription);
    t.rocksPast = q(analysis::rocksPassingText(r.tally[1].count));
    t.velocityUnit = "ft/sec";
    t.energyUnit = "ft-lb";
    t.lengthUnit = "ft";
    for (int i = 0; i < 5; ++i) {
        t.velocity[i] = q(p.velocity[i]);
        t.energy[i] = q(p.energy[i]);
        t.bounce[i] = q(p.bounce[i]);
    }
    pdf = printPdf("3_statistics", [&](PrinterSurface& s) { printStatisticsPage(s, t); });
    EXPECT_TRUE(hasLine(pdf.text, "VEXA Analysis Point Statistical Analysis - " + t.filePath));
    EXPECT_TRUE(hasLine(pdf.text, "Cumulative Probability Velocity (ft/sec) Energy (ft-lb) "
                                  "Bounce Height (ft)"));
    EXPECT_TRUE(hasLine(pdf.text, "95% " + t.velocity[3] + " " + t.energy[3] + " " + t.bounce[3]));
    EXPECT_TRUE(hasLine(pdf.text, "Bounce height is analyzed assuming a log distribution."));
}

TEST_F(PrintedPdf, ResultTables)
{
    const RunResults& r = mountain.results;
    CellEndTableTexts cells{q(mountain.project.currentPath), q(r.cellEndTable.velocityUnitsLabel),
                            q(r.cellEndTable.bounceUnitsLabel), gridRows(r.cellEndTable.grid)};
    ASSERT_EQ(cells.rows.size(), 24u);
    PdfText pdf = printPdf("4_cell_end", [&](PrinterSurface& s) { printCellEndTable(s, cells); });
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(hasLine(pdf.text, cells.rows[23].cells.join(' '))) << pdf.text.toStdString();
    EXPECT_TRUE(hasLine(pdf.text, "Cell No. Max. Velocity"));

    RocksStoppedTableTexts stops{q(mountain.project.currentPath),
                                 gridRows(r.rocksStoppedTable.grid)};
    ASSERT_FALSE(stops.rows.empty());
    pdf = printPdf("5_rocks_stopped", [&](PrinterSurface& s) { printRocksStoppedTable(s, stops); });
    EXPECT_TRUE(hasLine(pdf.text, "X Interval Rocks Stopped"));
    EXPECT_TRUE(hasLine(pdf.text, stops.rows.front().cells.join(' ')));
}

TEST_F(PrintedPdf, SpecificationsThreeCopiesInOneDocument)
{
    ReportTexts report;
    report.currentPath = run.project.currentPath;
    report.settings = {"100", "1", "-1", "165", "1", "Spherical", "2", "", "", "11"};
    report.velocityUnitLabel = "ft/sec";
    report.densityUnitLabel = "lb/ft^3";
    report.lengthUnitLabel = "ft";
    const SimulationSpecificationsTexts t = simulationSpecificationsTexts(report);
    const PdfText pdf = printPdf(
        "6_simulation_specifications",
        [&](PrinterSurface& s) { printSimulationSpecifications(s, t); }, 3);
    EXPECT_EQ(pdf.text.count("VEXA Simulation Specifications:  Used with") +
                  pdf.text.count("VEXA Simulation Specifications: Used with"),
              3);
    EXPECT_EQ(pdf.text.count("Diameter:  2 ft") + pdf.text.count("Diameter: 2 ft"), 3);
    // Two copies fill a letter page; the third goes on to a second page.
    EXPECT_EQ(pdf.pages, 2);
}

TEST_F(PrintedPdf, InputFileWithEveryCell)
{
    const SlopeProject& p = mountain.project;
    InputFileTexts t;
    t.filePath = q(p.currentPath);
    for (const std::string& line :
         inputSpecificationLines(p.specifications, PointLabelStyle::PrintedPage))
        t.specificationLines << q(line);
    t.remarks = q(p.specifications.remarks);
    t.cellCount = p.cellCount();
    t.cellRow = [&p](int c) {
        QStringList row;
        for (const std::string& s : p.cellTexts[static_cast<size_t>(c - 1)])
            row << q(s);
        return row;
    };
    const PdfText pdf = printPdf("7_input_file", [&](PrinterSurface& s) { printInputFile(s, t); });
    EXPECT_TRUE(hasLine(pdf.text, "Units of Measure: U.S."));
    EXPECT_TRUE(hasLine(pdf.text, "Analysis Point X-Coordinate 3: " + q(p.specifications.analysisPointX[2])));
    for (int c = 1; c <= t.cellCount; ++c)
        EXPECT_TRUE(hasLine(pdf.text, QString::number(c) + " " + t.cellRow(c).join(' '))) << c;
}
