// Printed pages of the analysis point screens: data, no data and statistics.
#include "ui/printing/page_bodies.h"
#include "ui/printing/page_layout.h"
#include "ui/printing/text_printer.h"

namespace vexa {

namespace {

const QString kTwoBlanks = QStringLiteral("  ");

// Three empty lines, the title, the margins, two empty lines, the underlined point name
// and the point and rock lines, common to the three pages.
void printPointHeader(TextPrinter& printer, const QString& title, const PointPageHead& head)
{
    const QString& analysisPoint = head.analysisPoint;
    openPageCentred(printer, title);
    printer.setSize(14);
    printer.setUnderline(true);
    printer.line(analysisPoint.left(16));
    printer.emptyLines(1);
    printer.setSize(12);
    printer.setUnderline(false);
    printer.line(analysisPoint);
    printer.emptyLines(1);
    printer.line(head.rockInfo);
}

// Four empty lines, then the remarks (if any) wrapped as the point pages wrap them, the
// page's line count standing at `linesSoFar`.
void printPointRemarks(TextPrinter& printer, const QString& remarks, int linesSoFar)
{
    printer.emptyLines(4);
    LineCount lineCount{linesSoFar};
    if (!remarks.isEmpty())
        printWrappedRemarks(printer, remarks, 110, 90, true, lineCount);
}

// Three texts separated by two print zones each.
void printColumns(TextPrinter& printer, const QString& a, const QString& b, const QString& c)
{
    printer.print(a);
    printer.tab(2);
    printer.print(b);
    if (!c.isNull()) {
        printer.tab(2);
        printer.print(c);
    }
    printer.newLine();
}

} // namespace

void printAnalysisPointPage(PrinterSurface& surface, const AnalysisPointPageTexts& t)
{
    TextPrinter printer(surface);
    if (!printer.ok())
        return;
    printPointHeader(printer, kAnalysisPointDataTitle + t.filePath, t);
    printer.emptyLines(1);
    printer.line(t.rocksPast);
    printer.emptyLines(2);

    printer.setUnderline(true);
    printColumns(printer, t.velocityHead, t.bounceHead, t.kineticHead);
    printer.emptyLines(1);
    printer.setUnderline(false);
    printColumns(printer, t.maxVelocity + kTwoBlanks, t.maxBounce + kTwoBlanks, t.maxKinetic);
    printColumns(printer, t.avgVelocity + kTwoBlanks, t.avgBounce + kTwoBlanks, t.avgKinetic);
    printColumns(printer, t.minVelocity + kTwoBlanks, t.gMeanBounce + kTwoBlanks, t.sdKinetic);
    printColumns(printer, t.sdVelocity + kTwoBlanks, t.sdBounce, QString());
    printPointRemarks(printer, t.remarks, 25);
}

void printNoDataPage(PrinterSurface& surface, const NoDataPageTexts& t)
{
    TextPrinter printer(surface);
    if (!printer.ok())
        return;
    printPointHeader(printer, kAnalysisPointDataTitle + t.filePath, t);
    printer.emptyLines(4);
    printer.setSize(12);
    printer.setX(3000);
    // The banner without its parentheses.
    printer.line(t.banner.mid(1, t.banner.size() - 2));
    printPointRemarks(printer, t.remarks, 20);
}

void printStatisticsPage(PrinterSurface& surface, const StatisticsPageTexts& t)
{
    TextPrinter printer(surface);
    if (!printer.ok())
        return;
    printPointHeader(printer, kStatisticsTitle + t.filePath, t);
    printer.emptyLines(1);
    printer.line(t.rocksPast);
    printer.emptyLines(2);

    printer.setUnderline(true);
    printer.line(QStringLiteral("Cumulative Probability") + QString(12, ' ') + "Velocity (" +
                 t.velocityUnit + ")" + QString(11, ' ') + "Energy (" + t.energyUnit + ")" +
                 QString(19, ' ') + "Bounce Height (" + t.lengthUnit + ")");
    printer.setUnderline(false);
    printer.emptyLines(1);

    static const char* const rowHeads[5] = {"50%", "75%", "90%", "95%", "98%"};
    for (int row = 0; row < 5; ++row) {
        printer.print(QString(14, ' ') + rowHeads[row] + QString(34, ' ') + t.velocity[row] +
                      kTwoBlanks);
        printer.tab();
        printer.print(t.energy[row]);
        printer.tab(2);
        printer.line(t.bounce[row]);
    }
    printer.emptyLines(2);
    printer.line(QStringLiteral(
        "Note:  Velocity and kinetic energy are analyzed assuming a normal distribution."));
    printer.line(QString(11, ' ') +
                 QStringLiteral("Bounce height is analyzed assuming a log distribution."));
}

} // namespace vexa
