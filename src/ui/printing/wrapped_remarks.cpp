// The remarks paragraph of the printed analysis point and input file pages.
#include "ui/printing/page_bodies.h"
#include "ui/printing/text_printer.h"

namespace vexa {

namespace {

// The next piece of R: at most limit characters, cut after the last blank when it is
// full. A word longer than the limit is broken at the limit.
QString nextPiece(const QString& rest, int limit)
{
    QString piece = rest.left(limit);
    if (rest.contains(QLatin1Char(' ')) && piece.size() == limit) {
        const qsizetype lastBlank = piece.lastIndexOf(QLatin1Char(' '));
        if (lastBlank >= 0)
            piece.truncate(lastBlank + 1);
    }
    return piece;
}

} // namespace

bool newPageBeforeLine(const TextPrinter& printer, LineCount& lineCount, double lineBottom)
{
    if (lineCount.breaksHere())
        return true;
    if (lineCount.pastLastBreak())
        return lineBottom > printer.scaleHeight();
    if (lineBottom <= printer.safeBottom())
        return false;
    lineCount.value = lineCount.value < 53 ? 53 : 100;
    return true;
}

void printWrappedRemarks(TextPrinter& printer, const QString& remarks, int firstLimit, int otherLimit,
                    bool withPageBreaks, LineCount& lineCount)
{
    // A line break typed into the remarks box cannot be drawn within a line; it prints
    // as a blank, which keeps the character counts of the pieces.
    QString rest = QStringLiteral("Remarks:  ") + remarks;
    rest.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (printer.textWidth(rest) <= printer.scaleWidth()) {
        printer.line(rest);
        return;
    }
    bool first = true;
    while (!rest.isEmpty()) {
        const QString piece = nextPiece(rest, first ? firstLimit : otherLimit);
        ++lineCount.value;
        if (withPageBreaks &&
            newPageBeforeLine(printer, lineCount, printer.y() + printer.lineHeight()))
            printer.newPage();
        if (!first)
            printer.tab();
        printer.line(piece);
        rest.remove(0, piece.size());
        first = false;
    }
}

} // namespace vexa
