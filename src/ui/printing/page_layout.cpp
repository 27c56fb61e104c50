// Page openings of the printed text pages.
#include "ui/printing/page_layout.h"

#include "ui/printing/text_printer.h"

namespace vexa {

void openPageCentred(TextPrinter& printer, const QString& title)
{
    printer.emptyLines(3);
    printer.setSize(14);
    printer.setUnderline(false);
    // Centred on the paper whichever coordinates an earlier copy left in force.
    printer.setX((printer.pageWidth() - printer.textWidth(title)) / 2 + printer.scaleLeft());
    printer.line(title);
    printer.PageMargins();
    printer.emptyLines(2);
}

void openPageInMargins(TextPrinter& printer, const QString& title)
{
    printer.PageMargins();
    printer.emptyLines(3);
    printer.setSize(14);
    printer.setUnderline(false);
    printer.setX((printer.scaleWidth() - printer.textWidth(title) + printer.scaleLeft()) / 2);
    printer.line(title);
    printer.emptyLines(2);
}

} // namespace vexa
