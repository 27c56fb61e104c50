// Page openings of the printed text pages.
#include "ui/printing/page_layout.h"

#include "ui/printing/text_printer.h"

namespace vexa {

namespace {

// The title is 14 point; a long file path would run it off the paper, so it steps down
// until it fits the width it is centred in (never below 8 point).
void setTitleSize(TextPrinter& printer, const QString& title, double width)
{
    int points = 14;
    printer.setSize(points);
    while (points > 8 && printer.textWidth(title) > width)
        printer.setSize(--points);
}

// A copy that follows another on the same page starts on a new one when its title and
// first lines would not fit: a title alone at the foot of a page helps no one.
void keepOpeningTogether(TextPrinter& printer)
{
    constexpr int kOpeningLines = 12; // three empty, the title, two empty and the first six
    printer.newPageUnlessRoom(kOpeningLines * printer.lineHeight());
}

} // namespace

void openPageCentred(TextPrinter& printer, const QString& title)
{
    keepOpeningTogether(printer);
    printer.emptyLines(3);
    setTitleSize(printer, title, printer.pageWidth());
    printer.setUnderline(false);
    // Centred on the paper whichever coordinates an earlier copy left in force.
    printer.setX((printer.pageWidth() - printer.textWidth(title)) / 2 + printer.scaleLeft());
    printer.line(title);
    printer.setPageMargins();
    printer.emptyLines(2);
}

void openPageInMargins(TextPrinter& printer, const QString& title)
{
    printer.setPageMargins();
    keepOpeningTogether(printer);
    printer.emptyLines(3);
    setTitleSize(printer, title, printer.scaleWidth());
    printer.setUnderline(false);
    printer.setX((printer.scaleWidth() - printer.textWidth(title) + printer.scaleLeft()) / 2);
    printer.line(title);
    printer.emptyLines(2);
}

} // namespace vexa
