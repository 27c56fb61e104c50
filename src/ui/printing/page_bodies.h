// The seven printed text pages. Each prints one copy of its page on the surface's
// current document, below whatever the document holds, and never ends the document.
#pragma once

#include "analysis/page_captions.h"
#include "ui/pages/page_texts.h"

namespace vexa {

class PrinterSurface;
class TextPrinter;

void printAnalysisPointPage(PrinterSurface& surface, const AnalysisPointPageTexts& texts);
void printNoDataPage(PrinterSurface& surface, const NoDataPageTexts& texts);
void printStatisticsPage(PrinterSurface& surface, const StatisticsPageTexts& texts);
void printCellEndTable(PrinterSurface& surface, const CellEndTableTexts& texts);
void printRocksStoppedTable(PrinterSurface& surface, const RocksStoppedTableTexts& texts);
void printSimulationSpecifications(PrinterSurface& surface,
                                   const SimulationSpecificationsTexts& texts);
void printInputFile(PrinterSurface& surface, const InputFileTexts& texts);

// The title lines of the pages, in 14 point, followed by the file path.
inline const QString kAnalysisPointDataTitle = QStringLiteral("VEXA Analysis Point Data - ");
inline const QString kStatisticsTitle =
    QStringLiteral("VEXA Analysis Point Statistical Analysis - ");
inline const QString kCellEndTitle = QString::fromStdString(analysis::cellEndPrintedTitle({}));
inline const QString kRocksStoppedTitle =
    QString::fromStdString(analysis::rocksStoppedPrintedTitle({}));
inline const QString kSimulationSpecificationsTitle =
    QStringLiteral("VEXA Simulation Specifications:  Used with ");
inline const QString kInputFileTitle = QStringLiteral("VEXA Input File - ");

// The running line count of the pages that may run over a page: new pages at exactly
// 53 and 100. Past the last break, a line that would pass the printable height starts
// a new page of its own.
struct LineCount
{
    int value = 0;
    bool breaksHere() const { return value == 53 || value == 100; }
    bool pastLastBreak() const { return value > 100; }
};

// Whether a new page starts before the counted line whose bottom would be at
// lineBottom: at the counts 53 and 100; past 100 when the line would pass the printable
// height; and, before that, when the paper cannot hold the line (a 14 point title and
// the uncounted opening lines can fill a letter page before the count reaches 53).
// Such an early break takes the place of the one the count was heading for.
bool newPageBeforeLine(const TextPrinter& printer, LineCount& lineCount, double lineBottom);

// The remarks paragraph "Remarks:  " + remarks: one line when it fits the printable
// width, otherwise pieces of at most firstLimit, then otherLimit characters, cut after
// their last blank, the first at the margin and every later one after a tab. Each piece
// counts one line; with page breaks a new page starts when the count reaches 53 or 100.
void printWrappedRemarks(TextPrinter& printer, const QString& remarks, int firstLimit, int otherLimit,
                    bool withPageBreaks, LineCount& lineCount);

} // namespace vexa
