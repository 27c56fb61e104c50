// QPrinter-backed page sink.
#include "ui/platform/printer_surface.h"

#include "io/safe_write.h"
#include "ui/platform/path_names.h"

#include <QPageLayout>
#include <QPageSize>

namespace vexa {

QPainter* PrinterSurface::beginOnce(QPainter& painter, QPaintDevice& device, bool finished,
                                    bool& failed)
{
    if (finished || failed)
        return nullptr;
    if (!painter.isActive() && !painter.begin(&device)) {
        failed = true;
        return nullptr;
    }
    return &painter;
}

void PrinterSurface::pageBegun()
{
    ++pages;
    currentX = 0;
    currentY = 0;
}

QPrinterSurface::QPrinterSurface(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer))
{
    if (printer_->outputFormat() != QPrinter::PdfFormat || printer_->outputFileName().isEmpty())
        return;
    file_ = printer_->outputFileName();
    buffer_.setBuffer(&bytes_);
    buffer_.open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(&buffer_);
    pdf_->setResolution(printer_->resolution());
    pdf_->setPageLayout(printer_->pageLayout());
    pdf_->setTitle(printer_->docName());
    pdf_->setCreator(printer_->creator());
    pdf_->setPdfVersion(printer_->pdfVersion());
}

QPrinterSurface::~QPrinterSurface()
{
    // A surface dropped without end() never reaches the printer.
    if (!finished_)
        discard();
}

QPaintDevice& QPrinterSurface::device()
{
    if (pdf_)
        return *pdf_;
    return *printer_;
}

QPainter* QPrinterSurface::painter()
{
    return beginOnce(painter_, device(), finished_, failed_);
}

bool QPrinterSurface::newPage()
{
    if (!painter())
        return false;
    if (!(pdf_ ? pdf_->newPage() : printer_->newPage()))
        return false;
    pageBegun();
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
    if (!pdf_)
        return painter_.end() && printer_->printerState() != QPrinter::Error;
    if (!painter_.end() || bytes_.isEmpty()) {
        saveFailure_ = {FileCondition::Other, 0};
        return false;
    }
    buffer_.close();
    saveFailure_ =
        writeFileAtomically(pathBytes(file_), std::string_view(bytes_.constData(), bytes_.size()));
    return saveFailure_.ok();
}

void QPrinterSurface::discard()
{
    if (finished_)
        return;
    finished_ = true;
    if (!painter_.isActive())
        return;
    // Nothing of a document for a file has reached the disk: it is dropped with the
    // memory it is in.
    if (!pdf_)
        printer_->abort();
    painter_.end();
    bytes_.clear();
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
