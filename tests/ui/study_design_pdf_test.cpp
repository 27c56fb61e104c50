// A catchment study's --pdf: each variant's report is its single run's report with the
// study's design page after the front pages, the chart of design.png drawn on it and each
// group's widths as design.csv gives them.
#include "app/runner/runner.h"
#include "app/runner_pdf/runner_pdf.h"
#include "io/csv_text.h"
#include "io/safe_write.h"
#include "pdf_pages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

using namespace vexa;
using namespace vexa::test;

namespace {

// The first page whose text holds needle, or 0.
int pageWith(const QString& pdf, const QString& needle)
{
    const int pages = pdfPageCount(pdf);
    for (int page = 1; page <= pages; ++page) {
        if (pdfPageLines(pdf, page).join('\n').contains(needle))
            return page;
    }
    return 0;
}

TEST(StudyDesignPdf, EachVariantsReportGetsTheStudysDesignPage)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    std::string study = "input,diameter,rocks,toe-cell,ditch-width,ditch-slope,road-width,"
                        "point-at-shoulder\n";
    for (const char* slope : {"flat", "4"}) {
        for (const char* width : {"6", "14", "24"})
            study += std::string(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat,2,150,7,") + width +
                     "," + slope + ",20,1\n";
    }
    ASSERT_TRUE(writeFileAtomically(folder + "/ditch.csv", study).ok());
    const std::unique_ptr<runner::PdfReports> reports = runner::makePdfReports();
    runner::RunnerEnvironment withPdf;
    withPdf.pdfReports = reports.get();
    std::ostringstream out, err;
    ASSERT_EQ(runner::runVexaRun({"--study", folder + "/ditch.csv", "--out", folder + "/out",
                                  "--jobs", "3", "--pdf", "--quiet"},
                                 out, err, withPdf),
              runner::ExitDone)
        << err.str();

    std::string design;
    ASSERT_TRUE(readWholeFile(folder + "/out/design.csv", design).ok());
    std::vector<CsvRecord> rows;
    int line = 0, column = 0;
    ASSERT_TRUE(parseCsv(design, rows, line, column));
    ASSERT_EQ(rows.size(), 7u); // two groups of three widths
    const size_t width95 = 9;   // Width for 95% Retained
    ASSERT_EQ(rows[0].fields[width95], "Width for 95% Retained");

    for (int v = 1; v <= 6; ++v) {
        SCOPED_TRACE(v);
        char name[32];
        std::snprintf(name, sizeof name, "/out/variant-%02d", v);
        const QString variant = QString::fromStdString(folder + name + ".pdf");
        const QString single = QString::fromStdString(folder + "/single.pdf");
        std::ostringstream so, se;
        ASSERT_EQ(runner::runVexaRun({folder + name + ".dat", "--diameter", "2", "--rocks", "150",
                                      "--pdf", single.toStdString(), "--quiet"},
                                     so, se, withPdf),
                  runner::ExitDone)
            << se.str();
        const int pages = pdfPageCount(single);
        ASSERT_GT(pages, 5);
        ASSERT_EQ(pdfPageCount(variant), pages + 1);
        const int designPage = pageWith(variant, "Catchment design of the study");
        ASSERT_GT(designPage, 1);
        EXPECT_EQ(pageWith(single, "Catchment design of the study"), 0);
        // Every other page is the single run's, in its place, but for the footer's page
        // numbers.
        const auto body = [](const QString& pdf, int page) {
            QStringList lines = pdfPageLines(pdf, page);
            if (!lines.isEmpty())
                lines.removeLast();
            return lines.join('\n').toStdString();
        };
        for (int page = 1; page <= pages; ++page) {
            const int inVariant = page < designPage ? page : page + 1;
            EXPECT_EQ(body(variant, inVariant), body(single, page)) << "page " << page;
        }
        EXPECT_TRUE(pdfPageLines(variant, pages + 1)
                        .last()
                        .endsWith(QString("Page %1 of %1").arg(pages + 1)));
        // Each group's 95 % width, to a tenth, as design.csv has it.
        const QString text = pdfPageLines(variant, designPage).join('\n');
        for (size_t group : {1u, 4u}) {
            const std::string& cell = rows[group].fields[width95];
            const QString expected = cell[0] == '<' || cell[0] == '>'
                                         ? QString::fromStdString(cell)
                                         : QString::number(std::stod(cell), 'f', 1);
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                                 << text.toStdString();
        }
        // The chart is drawn: the first group's blue is on the page.
        if (v == 1) {
            const QImage image =
                pdfPageImage(variant, designPage, QString::fromStdString(folder + "/page"));
            ASSERT_FALSE(image.isNull());
            int blue = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    blue += std::abs(c.red() - 31) < 40 && std::abs(c.green() - 119) < 40 &&
                            std::abs(c.blue() - 180) < 40;
                }
            }
            EXPECT_GT(blue, 50);
        }
    }
}

} // namespace
