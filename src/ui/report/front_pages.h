// The report's own first pages, drawn from the core's data only: the title page (title
// block, date, program, input file and its SHA-256, seed, every setting with its unit),
// the design summary with the retention curve (design_summary_page.cpp) and the
// assumptions.
#pragma once

#include "io/report_front.h"
#include "io/report_texts.h"
#include "model/run_results.h"

#include <QPainter>
#include <QString>

namespace vexa {

struct FrontPageFacts
{
    ReportFront front;
    QString inputName; // the file name alone, never its folders
    QString inputSha256;
    QString date;
};

// Today, as the report's pages give it: "2 January 2027".
QString reportDate();

// The input file's name and SHA-256 (empty when it cannot be read) and today's date.
FrontPageFacts frontPageFacts(const ReportFront& front, const ReportTexts& texts);

void drawTitlePage(QPainter& painter, const FrontPageFacts& facts, const ReportTexts& texts,
                   const RunResults& results);
// Per point the rocks passing, the share retained, the rocks' own 90..99 % values beside
// the fitted ones and the maxima; then the retention curve with its marked distances.
void drawDesignSummaryPage(QPainter& painter, const FrontPageFacts& facts,
                           const RunResults& results);
void drawAssumptionsPage(QPainter& painter, const RunResults& results);

} // namespace vexa
