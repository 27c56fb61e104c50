// Printed pages of the two result grids: the cell-end table and the rocks-stopped table.
#include "ui/printing/page_bodies.h"
#include "ui/printing/page_layout.h"
#include "ui/printing/text_printer.h"

#include <vector>

namespace vexa {

namespace {

const QString kCellEndHeading =
    QStringLiteral("Cell No.     Max. Velocity     Avg. Velocity     Std. Dev. Velocity     "
                   "Max. Bounce Ht.     Avg. Bounce Ht.");
const QString kRocksStoppedHeading = QString::fromLatin1(analysis::kRocksStoppedHeadingLine);

struct TableLayout
{
    QString heading;
    double headingX = 0;
    std::vector<double> columnX; // twips right of the left margin
};

void printHeading(TextPrinter& printer, const TableLayout& layout)
{
    printer.setUnderline(true);
    printer.setX(layout.headingX);
    printer.line(layout.heading);
    printer.setUnderline(false);
    printer.emptyLines(1);
}

// The grid rows, each cell at its column, the rows spaced as on the screen; new pages
// (with the heading again) at line counts 53 and 100.
void printRows(TextPrinter& printer, const TableLayout& layout,
               const std::vector<PrintedGridRow>& rows, LineCount& lineCount)
{
    const double p = printer.pixelHeight();
    double y = printer.y() + p;
    for (const PrintedGridRow& row : rows) {
        ++lineCount.value;
        for (size_t c = 0; c < layout.columnX.size(); ++c) {
            printer.setY(y + p);
            printer.setX(layout.columnX[c]);
            // Column 0 decides for the row; the count of 100 breaks whatever the column.
            if (lineCount.value == 100 ||
                (c == 0 && newPageBeforeLine(printer, lineCount, y + p + printer.lineHeight()))) {
                if (!printer.newPage())
                    return;
                printHeading(printer, layout);
                y = printer.y() - p;
                printer.setX(layout.columnX[0]);
                lineCount.value += 2;
            }
            printer.print(c < static_cast<size_t>(row.cells.size()) ? row.cells[c] : QString());
        }
        printer.newLine();
        y = y + row.heightTwips + p;
    }
}

} // namespace

void printCellEndTable(PrinterSurface& surface, const CellEndTableTexts& t)
{
    TextPrinter printer(surface);
    if (!printer.ok())
        return;
    openPageInMargins(printer, kCellEndTitle + t.filePath);
    printer.setSize(12);
    printer.tab(3);
    printer.print(t.velocityUnits);
    printer.tab();
    printer.line(t.bounceUnits);
    LineCount lineCount{7};
    printer.emptyLines(2);
    lineCount.value = 9;

    const TableLayout layout{kCellEndHeading, 0, {350, 1500, 3025, 4600, 6700, 8500}};
    printHeading(printer, layout);
    lineCount.value = 11;
    printRows(printer, layout, t.rows, lineCount);
}

void printRocksStoppedTable(PrinterSurface& surface, const RocksStoppedTableTexts& t)
{
    TextPrinter printer(surface);
    if (!printer.ok())
        return;
    openPageInMargins(printer, kRocksStoppedTitle + t.filePath);
    printer.setSize(12);
    LineCount lineCount{6};
    const TableLayout layout{kRocksStoppedHeading, 3000, {3025, 5700}};
    printHeading(printer, layout);
    lineCount.value = 8;
    printRows(printer, layout, t.rows, lineCount);
}

} // namespace vexa
