// A calibration's PDF report: asked by the [calibration] table's pdf or by --pdf, one page
// with the observed against the simulated runout chart and the fitted values as the
// summary gives them; not asked, no PDF.
#include "app/runner/runner.h"
#include "app/runner_pdf/runner_pdf.h"
#include "io/safe_write.h"
#include "pdf_pages.h"

#include <QColor>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

using namespace vexa;
using namespace vexa::test;

namespace {

// The summary's value after label, to the end of its line.
std::string summaryValue(const std::string& summary, const std::string& label)
{
    const size_t at = summary.find(label);
    if (at == std::string::npos)
        return {};
    const size_t from = at + label.size();
    return summary.substr(from, summary.find('\n', from) - from);
}

// Pixels of the page near colour.
int pixelsNear(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) < 30 && std::abs(c.green() - colour.green()) < 30 &&
                 std::abs(c.blue() - colour.blue()) < 30;
        }
    }
    return n;
}

TEST(CalibrationPdf, WritesTheRunoutChartAndTheFittedValuesWhenAsked)
{
    struct Case
    {
        const char* name;
        const char* tableKey;         // in [calibration]
        std::vector<std::string> args; // after the design file; "@" the folder
        const char* pdf;              // expected file, "" for none
    };
    const Case cases[] = {
        {"the table's pdf", "pdf = \"site.pdf\"\n", {}, "site.pdf"},
        {"--pdf over the table's", "pdf = \"site.pdf\"\n", {"--pdf", "@/asked.pdf"}, "asked.pdf"},
        {"not asked", "", {}, ""},
    };
    const std::unique_ptr<runner::PdfReports> reports = runner::makePdfReports();
    runner::RunnerEnvironment withPdf;
    withPdf.pdfReports = reports.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        ASSERT_TRUE(writeFileAtomically(folder + "/seen.csv",
                                        "kind,x,value\nstop,48\nstop,55\nstop,61\nstop,64\n"
                                        "stop,70\nstop,83\nshare,50,0.8\nshare,75,0.2\n")
                        .ok());
        ASSERT_TRUE(
            writeFileAtomically(
                folder + "/site.toml",
                std::string("[slope]\ninput = \"" VEXA_TEST_DATA_DIR "/calibration/apron.dat\"\n"
                            "[run]\nrocks = 60\ndiameter = 1\nseed = 3\n"
                            "[calibration]\nobservations = \"seen.csv\"\nevaluations = 12\n") +
                    c.tableKey +
                    "[[calibration.parameter]]\ncoefficient = \"normal\"\ncells = 3\n"
                    "min = 0.1\nmax = 0.6\nstart = 0.45\n"
                    "[[calibration.parameter]]\ncoefficient = \"roughness\"\ncells = [3, 4]\n"
                    "min = 0\nmax = 2\nstart = 1\n")
                .ok());
        std::vector<std::string> args{"--calibrate", folder + "/site.toml"};
        for (const std::string& a : c.args)
            args.push_back(a[0] == '@' ? folder + a.substr(1) : a);
        std::ostringstream out, err;
        ASSERT_EQ(runner::runVexaRun(args, out, err, withPdf), runner::ExitDone) << err.str();
        const std::string summary = out.str();

        int pdfs = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            pdfs += entry.path().extension() == ".pdf";
        if (std::string(c.pdf).empty()) {
            EXPECT_EQ(pdfs, 0);
            EXPECT_EQ(summary.find("PDF report"), std::string::npos);
            continue;
        }
        EXPECT_EQ(pdfs, 1);
        const QString pdf = QString::fromStdString(folder + "/" + c.pdf);
        EXPECT_EQ(summaryValue(summary, "PDF report: "), pdf.toStdString());
        ASSERT_EQ(pdfPageCount(pdf), 1);
        const QString text = pdfPageLines(pdf, 1).join('\n');
        // Each parameter's row: its label, start, fitted value, range and bounds as the
        // summary gives them ("  normal, cell 3: 0.45, FITTED, LOW to HIGH").
        for (const std::string label : {"normal, cell 3", "roughness, cells 3 4"}) {
            const std::string values = summaryValue(summary, "  " + label + ": ");
            ASSERT_FALSE(values.empty()) << label << "\n" << summary;
            std::istringstream in(values);
            std::string start, fitted, low, to, high;
            in >> start >> fitted >> low >> to >> high;
            start.pop_back();
            fitted.pop_back();
            const QString row = QString::fromStdString(label + " " + start + " " + fitted + " " +
                                                       low + " to " + high);
            EXPECT_TRUE(text.contains(row)) << row.toStdString() << "\n" << text.toStdString();
        }
        EXPECT_TRUE(text.contains("normal, cell 3 0.45 ")) << text.toStdString();
        EXPECT_TRUE(text.contains(" 0.1 to 0.6")) << text.toStdString();
        EXPECT_TRUE(text.contains(" 0 to 2")) << text.toStdString();
        const std::string best = summaryValue(summary, "Best distance: ");
        ASSERT_FALSE(best.empty());
        EXPECT_TRUE(text.contains(QString::fromStdString("Best distance " + best)))
            << best << "\n" << text.toStdString();
        for (const char* needle :
             {"Calibration: observed against simulated runout", "Observed stops",
              "Observed shares", "Simulated", "seen.csv: 6 stops, 2 shares, 0 point values",
              "Rocks at rest by X (%)", "X (m)", "site.toml", "Page 1 of 1"})
            EXPECT_TRUE(text.contains(needle)) << needle << "\n" << text.toStdString();

        // The chart is drawn: the simulated curve's blue and the observed stops' red.
        const QImage image = pdfPageImage(pdf, 1, QString::fromStdString(folder + "/page"));
        ASSERT_FALSE(image.isNull());
        EXPECT_GT(pixelsNear(image, QColor(24, 64, 128)), 100);
        EXPECT_GT(pixelsNear(image, QColor(190, 30, 30)), 100);
    }
}

} // namespace
