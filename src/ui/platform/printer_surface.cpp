// QPrinter-backed page sink.
#include "ui/platform/printer_surface.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>

namespace vexa {

QPrinterSurface::QPrinterSurface(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer))
{
}

QPrinterSurface::~QPrinterSurface()
{
    // A surface dropped without end() never reaches the printer.
    if (!finished_)
        discard();
}

QPainter* QPrinterSurface::painter()
{
    if (finished_ || failed_)
        return nullptr;
    if (!painter_.isActive() && !painter_.begin(printer_.get())) {
        failed_ = true;
        return nullptr;
    }
    return &painter_;
}

bool QPrinterSurface::newPage()
{
    if (!painter())
        return false;
    if (!printer_->newPage())
        return false;
    ++pages;
    currentX = 0;
    currentY = 0;
    return true;
}

bool QPrinterSurface::end()
{
    if (finished_)
        return false;
    // An untouched document still prints its one (blank) page.
    QPainter* p = painter();
    finished_ = true;
    if (!p)
        return false;
    return painter_.end() && printer_->printerState() != QPrinter::Error;
}

void QPrinterSurface::discard()
{
    if (finished_)
        return;
    finished_ = true;
    if (!painter_.isActive())
        return;
    printer_->abort();
    painter_.end();
    // The PDF engine cannot take back what it wrote; remove the partial file instead.
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
        QFile::remove(printer_->outputFileName());
}

std::unique_ptr<QPrinter> makePdfPrinter(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setFullPage(true);
    return printer;
}

} // namespace vexa
