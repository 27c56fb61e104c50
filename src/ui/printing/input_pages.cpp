// Printed pages of the setup and preview screens: simulation specifications and the
// input file.
#include "model/display_forms.h"
#include "model/rock_shape.h"
#include "ui/printing/page_bodies.h"
#include "ui/printing/page_layout.h"
#include "ui/printing/text_printer.h"

namespace vexa {

void printSimulationSpecifications(PrinterSurface& surface, const SimulationSpecificationsTexts& t)
{
    TextPrinter printer(surface);
    if (!printer.ok())
        return;
    openPageInMargins(printer, kSimulationSpecificationsTitle + t.filePath);
    printer.setSize(12);

    const QStringList& lines = t.lines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        printer.line(lines[i]);
        if (i + 1 < lines.size())
            printer.emptyLines(1);
    }
}

namespace {

const QString kCellHeading =
    QStringLiteral("Cell No.     Surface R.     Tangent C.     Normal C.     Begin X         "
                   "Begin Y          End X            End Y");

void printUnderlined(TextPrinter& printer, const QString& text)
{
    printer.setUnderline(true);
    printer.line(text);
    printer.setUnderline(false);
    printer.emptyLines(1);
}

} // namespace

void printInputFile(PrinterSurface& surface, const InputFileTexts& t)
{
    TextPrinter printer(surface);
    if (!printer.ok())
        return;
    openPageInMargins(printer, kInputFileTitle + t.filePath);
    printer.setSize(12);
    printUnderlined(printer, QStringLiteral("Input File Specifications"));
    for (const QString& line : t.specificationLines)
        printer.line(line);
    LineCount lineCount{13};
    printWrappedRemarks(printer, t.remarks, 110, 100, false, lineCount);

    printer.emptyLines(2);
    lineCount.value += 2;
    printUnderlined(printer, QStringLiteral("Cell Data"));
    lineCount.value += 2;
    printUnderlined(printer, kCellHeading);
    lineCount.value += 2;

    for (int c = 1; c <= t.cellCount; ++c) {
        const QStringList cells = t.cellRow ? t.cellRow(c) : QStringList();
        ++lineCount.value;
        if (newPageBeforeLine(printer, lineCount, printer.y() + printer.lineHeight())) {
            if (!printer.newPage())
                return;
            printUnderlined(printer, kCellHeading);
            lineCount.value += 2;
        }
        printer.print(QStringLiteral("    ") + QString::fromStdString(paddedNumberText(c)));
        for (int i = 0; i < 7; ++i) {
            printer.tab();
            printer.print(i < cells.size() ? cells[i] : QString());
        }
        printer.newLine();
    }
}

} // namespace vexa
