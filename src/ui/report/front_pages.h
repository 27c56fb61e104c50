// The report's own first pages drawn from their texts (ui/pages/front_page_texts.h): the
// title page, the design summary with the retention curve, the assumptions; and the facts
// they need of the input file and the day.
#pragma once

#include "io/report_front.h"
#include "io/report_texts.h"
#include "ui/pages/front_page_texts.h"

#include <QPainter>
#include <QString>

namespace vexa {

// Today, as the report's pages give it: "2 January 2027".
QString reportDate();

// The input file's name and SHA-256 (empty when it cannot be read) and today's date.
FrontPageFacts frontPageFacts(const ReportFront& front, const ReportTexts& texts);

// The heading, then each section: subheading, paragraphs, fields, table.
void drawFrontPage(QPainter& painter, const FrontPageTexts& texts);
// The summary's page, then the retention curve in the room left, at most 4.6 in high.
void drawDesignSummaryPage(QPainter& painter, const DesignSummaryTexts& texts);

} // namespace vexa
