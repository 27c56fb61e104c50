// The texts of the report's own first pages, built once from the results and the run's
// description: the title page, the design summary (with its retention curve) and the
// assumptions. ui/report lays them out and draws the curve.
#pragma once

#include "analysis/retention_curve.h"
#include "io/report_front.h"
#include "io/report_texts.h"
#include "model/run_results.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace vexa {

// What the report knows of its input and its day beyond the run.
struct FrontPageFacts
{
    ReportFront front;
    QString inputName; // the file name alone, never its folders
    QString inputSha256;
    QString date;
};

// A part of one of these pages, drawn in this order: its subheading (when not empty), its
// paragraphs, its label: value lines, its table (when it has a header).
struct FrontSection
{
    QString subheading;
    QStringList paragraphs;
    std::vector<std::pair<QString, QString>> fields;
    double fieldSize = 10.5; // in points
    QStringList tableHeader;
    std::vector<QStringList> tableRows;
    std::vector<double> columnShares; // of the text width, one per column
};

struct FrontPageTexts
{
    QString heading;
    double headingSize = 16; // in points
    std::vector<FrontSection> sections;
};

// The design summary's page, then the retention curve under its subheading.
struct DesignSummaryTexts
{
    FrontPageTexts page;
    QString curveHeading;
    analysis::RetentionCurve curve;
    analysis::RetentionOptions options;
    QString lengthUnit;
};

// Title block, date, program and version, input file and its SHA-256, seed, every
// setting with its unit.
FrontPageTexts titlePageTexts(const FrontPageFacts& facts, const ReportTexts& texts,
                              const RunResults& results);
// Per point the rocks passing, the share retained, the rocks' own 90..99 % values beside
// the fitted ones and the maxima; then the retention curve.
DesignSummaryTexts designSummaryTexts(const FrontPageFacts& facts, const RunResults& results);
FrontPageTexts assumptionsTexts(const RunResults& results);
// A design that draws: each distribution it drew from, on a page of its own after the
// assumptions.
FrontPageTexts variabilityTexts(const RunResults& results);

} // namespace vexa
