// The whole report as one PDF, from runs of example slopes: its pages in order, read
// back with pdfinfo and pdftotext, the footer of every page, the rock paths on the
// slope profile page, a failed write, and vexa-run --pdf.
#include "app/runner/runner.h"
#include "app/runner_pdf/runner_pdf.h"
#include "core/built_program.h"
#include "io/input_file_reader.h"
#include "io/run_checks.h"
#include "io/text_report.h"
#include "model/run_settings.h"
#include "pdf_pages.h"
#include "sim/project_cells.h"
#include "sim/random_source.h"
#include "sim/run_simulation.h"
#include "ui/report/pdf_report.h"
#include "ui/slopeview/path_capture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

using namespace vexa;
using namespace vexa::test;

namespace {

// 100 spherical rocks of 2 ft with the screens' defaults, watched by the capture.
struct ReportRun
{
    SlopeProject project;
    RunSettingTexts texts;
    RunResults results;
    sim::RunObserver none;
    std::unique_ptr<PathCaptureObserver> capture;
    bool completed = false;

    explicit ReportRun(const std::string& file, const std::string& rocks = {})
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        if (!readCurrentInputFile(bytes.str(), project).ok())
            return;
        project.currentPath = "/home/eng/slopes/" + file.substr(file.find_last_of('/') + 1);
        sim::makeCellsFromTexts(project);
        const int n = project.cellCount();
        texts =
            defaultRunSettingTexts(unitSystemFromCode(unitCode(project.specifications.units)), n);
        texts.diameter = "2";
        if (!rocks.empty())
            texts.numberOfRocks = rocks;
        capture = std::make_unique<PathCaptureObserver>(project, none);
        sim::Lcg24Random random;
        completed = sim::runSimulation(project, runSettingsFrom(texts), *capture, random, results)
                        .outcome == sim::RunOutcome::Completed;
    }

    PdfReportContent content(bool withPaths = true) const
    {
        PdfReportContent c;
        c.texts = reportTextsForRun(project, texts, runSettingsFrom(texts));
        c.results = results;
        c.profile = capture->printedInput();
        if (!withPaths)
            c.profile->paths = QImage();
        return c;
    }
    QString path() const { return QString::fromLatin1(project.currentPath.c_str()); }
};

const ReportRun& roadCut()
{
    static const ReportRun run(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat");
    return run;
}

QString writeReport(const QTemporaryDir& dir, const QString& name, const PdfReportContent& c)
{
    const QString pdf = dir.filePath(name);
    EXPECT_TRUE(writePdfReport(pdf.toStdString(), c).ok());
    return pdf;
}

// Every page: one of its first lines starts with the page's title (the slope profile's
// top tick label can come before its header), its last line is the footer.
void expectPages(const QString& pdf, const QString& path, const QStringList& titles)
{
    const int pages = pdfPageCount(pdf);
    ASSERT_EQ(pages, titles.size());
    for (int page = 1; page <= pages; ++page) {
        const QStringList lines = pdfPageLines(pdf, page);
        ASSERT_GE(lines.size(), 2) << "page " << page;
        const QStringList top = lines.mid(0, 3);
        EXPECT_TRUE(
            std::any_of(top.begin(), top.end(),
                        [&](const QString& line) { return line.startsWith(titles[page - 1]); }))
            << "page " << page << ": " << top.join(" | ").toStdString();
        EXPECT_EQ(lines.last(),
                  path + " Page " + QString::number(page) + " of " + QString::number(pages))
            << "page " << page;
    }
}

} // namespace

TEST(PdfReport, RoadCutReportHasEveryPageInTheOrderOfTheResults)
{
    const ReportRun& run = roadCut();
    ASSERT_TRUE(run.completed);
    ASSERT_GT(run.results.tally[1].count, 0);
    QTemporaryDir dir;
    const QString pdf = writeReport(dir, "road.pdf", run.content());
    const QString path = run.path();
    // pdftotext closes up runs of blanks.
    const QStringList titles = {
        "VEXA Input File - " + path,
        "VEXA Simulation Specifications: Used with " + path,
        "VEXA Analysis Point Data - " + path,
        "VEXA Analysis Point Statistical Analysis - " + path,
        "Analysis Point 1 Bounce Height Distribution - " + path,
        "Analysis Point 1 Velocity Distribution - " + path,
        "Bounce Height Graph - " + path,
        "Velocity Graph - " + path,
        "VEXA Data Collected at End of Each Cell - " + path,
        "VEXA Rocks Stopped Data - " + path,
        path + " Total Rocks Rolled: 100",
    };
    expectPages(pdf, path, titles);
    // Each body is the print job's: a line of each shows it is complete.
    EXPECT_TRUE(pdfPageLines(pdf, 2).contains("Diameter: 2 ft"));
    EXPECT_TRUE(
        pdfPageLines(pdf, 4).contains("Bounce height is analyzed assuming a log distribution."));
    EXPECT_TRUE(pdfPageLines(pdf, 11).contains("Spherical Rock: 2-ft dia., 691-lb"));
}

// The deliverable: its own three pages before the printed ones, which follow exactly as
// without them; every footer names the input file without its folders.
TEST(PdfReport, DeliverableHasTitleSummaryAssumptionsThenThePrintedPages)
{
    const ReportRun& run = roadCut();
    ASSERT_TRUE(run.completed);
    QTemporaryDir dir;
    const QString printed = writeReport(dir, "printed.pdf", run.content());
    PdfReportContent content = run.content();
    content.front =
        ReportFront{{"Route 12 widening", "Sta. 112+40", "County", "A. Moss", "B. Lane"},
                    {327680, runSettingsFrom(run.texts), {1, 150.0}}};
    const QString deliverable = writeReport(dir, "deliverable.pdf", content);
    const int appendix = pdfPageCount(printed);
    const int pages = pdfPageCount(deliverable);
    ASSERT_EQ(pages, appendix + 3);

    const QStringList title = pdfPageLines(deliverable, 1);
    ASSERT_FALSE(title.isEmpty());
    EXPECT_EQ(title.first(), "Rock-Fall Simulation Report");
    for (const char* line :
         {"Project Route 12 widening", "Checker B. Lane", "Input file road_cut_catch_ditch.dat",
          "Stop speed 3 ft/sec", "Reference X 150 ft", "Rocks released 100"})
        EXPECT_TRUE(title.contains(line)) << line << "\n" << title.join("\n").toStdString();
    // The run's path names no file on this machine.
    EXPECT_TRUE(title.contains("SHA-256 (file not readable)"));
    const QStringList summary = pdfPageLines(deliverable, 2);
    EXPECT_EQ(summary.first(), "Design Summary");
    EXPECT_TRUE(std::any_of(summary.begin(), summary.end(), [](const QString& l) {
        return l.contains("Own 95 %") && l.contains("Fitted 95 %");
    }));
    EXPECT_TRUE(std::any_of(summary.begin(), summary.end(),
                            [](const QString& l) { return l.startsWith("95 %: X = "); }));
    EXPECT_EQ(pdfPageLines(deliverable, 3).first(), "Assumptions");

    const QString name = QStringLiteral("road_cut_catch_ditch.dat");
    for (int page = 1; page <= pages; ++page) {
        const QStringList lines = pdfPageLines(deliverable, page);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.last().startsWith(name + " ")) << lines.last().toStdString();
        EXPECT_FALSE(lines.last().contains('/')) << lines.last().toStdString();
        EXPECT_TRUE(lines.last().endsWith(QString(" Page %1 of %2").arg(page).arg(pages)));
        // The printed pages themselves, but for the footer.
        if (page > 3) {
            QStringList before = pdfPageLines(printed, page - 3);
            before.removeLast();
            QStringList after = lines;
            after.removeLast();
            EXPECT_EQ(after, before) << "page " << page;
        }
    }
}

// A point passed by a handful of rocks is marked on the summary, one passed by none says
// so, and one passed by many is not marked.
TEST(PdfReport, SummaryMarksAPointWithFewRocks)
{
    const auto summaryOf = [](const ReportRun& run, const QString& name) {
        EXPECT_TRUE(run.completed);
        PdfReportContent content = run.content();
        content.front = ReportFront{{}, {327680, runSettingsFrom(run.texts), {}}};
        QTemporaryDir dir;
        return pdfPageLines(writeReport(dir, name, content), 2);
    };
    const ReportRun few(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat", "40");
    ASSERT_GT(few.results.tally[1].count, 0);
    ASSERT_LT(few.results.tally[1].count, 30);
    EXPECT_TRUE(summaryOf(few, "few.pdf").contains("Few rocks: indicative only."));

    const ReportRun upslope(VEXA_TEST_DATA_DIR "/results/point_one_upslope.dat");
    ASSERT_EQ(upslope.results.tally[1].count, 0);
    ASSERT_GE(upslope.results.tally[3].count, 30);
    const QStringList lines = summaryOf(upslope, "upslope.pdf");
    EXPECT_TRUE(lines.contains("No rock passed this point."));
    EXPECT_FALSE(lines.contains("Few rocks: indicative only."));
}

// Point 1 lies upslope of the release; points 2 and 3 are passed, and their
// distributions, which the paging builds only when it reaches them, are in the report.
TEST(PdfReport, PointWithoutRocksHasItsNoDataPageAndTheOthersTheirDistributions)
{
    const ReportRun run(VEXA_TEST_DATA_DIR "/results/point_one_upslope.dat");
    ASSERT_TRUE(run.completed);
    ASSERT_EQ(run.results.tally[1].count, 0);
    ASSERT_GT(run.results.tally[2].count, 0);
    ASSERT_TRUE(run.results.velocityChart[2].points.empty());
    QTemporaryDir dir;
    const QString pdf = writeReport(dir, "upslope.pdf", run.content());
    const QString path = run.path();
    const QString data = "VEXA Analysis Point Data - " + path;
    const QString stats = "VEXA Analysis Point Statistical Analysis - " + path;
    expectPages(pdf, path,
                {"VEXA Input File - ", "VEXA Simulation Specifications: Used with ", data, data,
                 stats, data, stats, "Analysis Point 2 Bounce Height Distribution - " + path,
                 "Analysis Point 3 Bounce Height Distribution - " + path,
                 "Analysis Point 2 Velocity Distribution - " + path,
                 "Analysis Point 3 Velocity Distribution - " + path,
                 "Bounce Height Graph - " + path, "Velocity Graph - " + path,
                 "VEXA Data Collected at End of Each Cell - ", "VEXA Rocks Stopped Data - ",
                 path + " Total Rocks Rolled: 100"});
    EXPECT_TRUE(pdfPageLines(pdf, 3).contains("NO ROCKS PAST ANALYSIS POINT 1"));
    EXPECT_TRUE(pdfPageLines(pdf, 6).contains("Analysis Point 3"));
}

TEST(PdfReport, SlopeProfilePageShowsTheCapturedRockPaths)
{
    const ReportRun& run = roadCut();
    ASSERT_TRUE(run.completed);
    const QImage& paths = run.capture->paths().image();
    ASSERT_EQ(paths.size(), QSize(kCapturedPlotSide, kCapturedPlotSide));
    int plotted = 0;
    for (int y = 0; y < paths.height(); ++y)
        for (int x = 0; x < paths.width(); ++x)
            plotted += paths.pixelIndex(x, y);
    EXPECT_GT(plotted, 1000);

    QTemporaryDir dir;
    const QString with = writeReport(dir, "with.pdf", run.content(true));
    const QString without = writeReport(dir, "without.pdf", run.content(false));
    const int last = pdfPageCount(with);
    const auto dark = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qGray(image.pixel(x, y)) < 160;
        return n;
    };
    const int withPaths = dark(pdfPageImage(with, last, dir.filePath("with")));
    const int withoutPaths = dark(pdfPageImage(without, last, dir.filePath("without")));
    EXPECT_GT(withoutPaths, 0);
    EXPECT_GT(withPaths, withoutPaths + 1000);
}

// A study keeps one capture per variant in worker threads, and may run it again: the
// picture of each run is the one a fresh capture on the main thread makes.
TEST(PdfReport, PathCaptureWorksInWorkerThreadsAndStartsAfreshEachRun)
{
    const ReportRun& run = roadCut();
    ASSERT_TRUE(run.completed);
    const RunSettings settings = runSettingsFrom(run.texts);
    const RunSettings fewer = [&] {
        RunSettings s = settings;
        s.numberOfRocks = 5;
        return s;
    }();
    QImage pictures[2];
    std::vector<std::thread> workers;
    for (QImage& picture : pictures)
        workers.emplace_back([&run, &settings, &fewer, &picture] {
            sim::RunObserver none;
            PathCaptureObserver capture(run.project, none);
            // First a few rocks from another seed, whose paths the second run must drop.
            sim::Lcg24Random other(4711);
            RunResults first;
            sim::runSimulation(run.project, fewer, capture, other, first);
            sim::Lcg24Random random;
            RunResults results;
            sim::runSimulation(run.project, settings, capture, random, results);
            picture = capture.paths().image().copy();
        });
    for (std::thread& worker : workers)
        worker.join();
    for (const QImage& picture : pictures)
        EXPECT_EQ(picture, run.capture->paths().image());
}

TEST(PdfReport, FailedWriteReportsAndLeavesNoFile)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("no/such/folder/road.pdf");
    const FileOutcome outcome = writePdfReport(pdf.toStdString(), roadCut().content());
    EXPECT_FALSE(outcome.ok());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

// A study's --pdf writes each variant's report on the main thread while its runs go on
// in workers; each is the report of the single run with the same settings.
TEST(PdfReport, StudyWritesEachVariantsReportAsTheSingleRunWould)
{
    QTemporaryDir dir;
    const std::string input = VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat";
    const std::vector<std::vector<std::string>> settings = {
        {"--rocks", "60", "--diameter", "1"},
        {"--rocks", "60", "--diameter", "3", "--seed", "99"},
        {"--rocks", "40", "--shape", "Cylindrical", "--diameter", "2", "--length", "4"},
    };
    QFile study(dir.filePath("study.csv"));
    ASSERT_TRUE(study.open(QIODevice::WriteOnly));
    study.write(("input,rocks,shape,diameter,length,seed\n" + input + ",60,,1,,\n" + input +
                 ",60,,3,,99\n" + input + ",40,Cylindrical,2,4,\n")
                    .c_str());
    study.close();

    const std::unique_ptr<runner::PdfReports> reports = runner::makePdfReports();
    runner::RunnerEnvironment withPdf;
    withPdf.pdfReports = reports.get();
    const std::string out = dir.filePath("out").toStdString();
    std::ostringstream o, e;
    ASSERT_EQ(runner::runVexaRun({"--study", study.fileName().toStdString(), "--out", out, "--jobs",
                                  "3", "--pdf", "--quiet"},
                                 o, e, withPdf),
              runner::ExitDone)
        << e.str();

    for (size_t v = 0; v < settings.size(); ++v) {
        SCOPED_TRACE(v + 1);
        std::vector<std::string> args = {input, "--quiet", "--pdf",
                                         dir.filePath("single.pdf").toStdString()};
        args.insert(args.end(), settings[v].begin(), settings[v].end());
        std::ostringstream so, se;
        ASSERT_EQ(runner::runVexaRun(args, so, se, withPdf), runner::ExitDone) << se.str();
        const QString variant =
            QString::fromStdString(out) + QString("/variant-0%1.pdf").arg(v + 1);
        const int pages = pdfPageCount(dir.filePath("single.pdf"));
        ASSERT_GT(pages, 0);
        ASSERT_EQ(pdfPageCount(variant), pages);
        for (int page = 1; page <= pages; ++page)
            EXPECT_EQ(pdfPageLines(variant, page), pdfPageLines(dir.filePath("single.pdf"), page))
                << "page " << page;
    }
}

// The program itself: its report painting is readied on the main thread before the
// study's workers start, where Qt wants its application.
TEST(PdfReport, BuiltRunnerWritesAStudysReports)
{
    QTemporaryDir dir;
    QFile study(dir.filePath("study.csv"));
    ASSERT_TRUE(study.open(QIODevice::WriteOnly));
    study.write("input,rocks,diameter\n" VEXA_EXAMPLES_DIR
                "/road_cut_catch_ditch.dat,30,1\n" VEXA_EXAMPLES_DIR
                "/road_cut_catch_ditch.dat,30,2\n");
    study.close();
    const vexa::testing::ChildOutcome run =
        vexa::testing::runChild(vexa::testing::builtProgram("vexa-run"),
                                {"--study", study.fileName().toStdString(), "--out",
                                 dir.filePath("out").toStdString(), "--pdf", "--quiet"});
    ASSERT_TRUE(run.exited) << "signal " << run.termSignal << "\n" << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(pdfPageCount(dir.filePath("out/variant-01.pdf")), 15);
    EXPECT_EQ(pdfPageCount(dir.filePath("out/variant-02.pdf")), 15);
}

TEST(PdfReport, RunnerWritesTheReportAndRefusesClashingNames)
{
    QTemporaryDir dir;
    const std::string input = VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat";
    const std::string pdf = dir.filePath("road.pdf").toStdString();
    const std::unique_ptr<runner::PdfReports> reports = runner::makePdfReports();
    runner::RunnerEnvironment withPdf;
    withPdf.pdfReports = reports.get();
    std::ostringstream out, err;
    ASSERT_EQ(runner::runVexaRun({input, "--diameter", "2", "--pdf", pdf}, out, err, withPdf),
              runner::ExitDone)
        << err.str();
    EXPECT_NE(out.str().find("\nPDF report: " + pdf + "\n"), std::string::npos) << out.str();
    const QString written = QString::fromStdString(pdf);
    // Title page, design summary, the slope page of the paths, assumptions, then the
    // eleven printed pages.
    EXPECT_EQ(pdfPageCount(written), 15);
    EXPECT_EQ(pdfPageLines(written, 3).first(), "Slope Profile and Rock Paths");
    EXPECT_TRUE(pdfPageLines(written, 3).contains("Y (ft)"));
    // The paths in translucent blue, lighter where fewer rocks went, not a black mass.
    const QImage slope = pdfPageImage(written, 3, dir.filePath("slope"));
    int faint = 0, dark = 0;
    for (int y = 0; y < slope.height(); ++y)
        for (int x = 0; x < slope.width(); ++x) {
            const QColor c = slope.pixelColor(x, y);
            if (c.blue() > c.red() + 20)
                (c.lightness() > 170 ? faint : dark) += 1;
        }
    EXPECT_GT(faint, 500);
    EXPECT_GT(dark, 100);
    EXPECT_EQ(pdfPageLines(written, 4).first(), "Assumptions");
    EXPECT_TRUE(pdfPageLines(written, 5).first().startsWith("VEXA Input File - /"));
    QFile inputFile(QString::fromStdString(input));
    ASSERT_TRUE(inputFile.open(QIODevice::ReadOnly));
    const QString sha = QString::fromLatin1(
        QCryptographicHash::hash(inputFile.readAll(), QCryptographicHash::Sha256).toHex());
    EXPECT_TRUE(pdfPageLines(written, 1).contains("SHA-256 " + sha));

    struct Refusal
    {
        std::vector<std::string> args;
        bool builtIn;
        std::string message;
    };
    const std::string doc = dir.filePath("road.doc").toStdString();
    const std::vector<Refusal> refusals = {
        {{input, "--diameter", "2", "--pdf", input}, true, "--pdf names the input file"},
        {{input, "--diameter", "2", "--pdf", doc, "--report", doc},
         true,
         "--pdf and --report name the same file"},
        {{input, "--diameter", "2", "--pdf", doc, "--results", doc},
         true,
         "--pdf and --results name the same file"},
        {{input, "--diameter", "2", "--pdf", doc}, false, "--pdf is not built in"},
    };
    for (const Refusal& r : refusals) {
        std::ostringstream o, e;
        EXPECT_EQ(
            runner::runVexaRun(r.args, o, e, r.builtIn ? withPdf : runner::RunnerEnvironment{}),
            runner::ExitRefused);
        EXPECT_NE(e.str().find(r.message), std::string::npos) << e.str();
        EXPECT_FALSE(QFile::exists(QString::fromStdString(doc)));
    }
}
