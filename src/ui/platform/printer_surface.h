// The page sink a printed page body draws on: a QPaintDevice with one painter open for
// the whole document, new page, end and discard.
#pragma once

#include <QPainter>
#include <QPrinter>

#include <memory>

namespace vexa {

class PrinterSurface
{
  public:
    virtual ~PrinterSurface() = default;

    virtual QPaintDevice& device() = 0;
    // The painter of the document, begun on first use and kept across pages and
    // copies; nullptr once the document was ended or discarded, or when it cannot begin.
    virtual QPainter* painter() = 0;
    virtual bool newPage() = 0;
    // Sends the document to the printer (or file). False when printing failed.
    virtual bool end() = 0;
    // Drops the document: nothing of it reaches the printer.
    virtual void discard() = 0;

    virtual bool isActive() const = 0;
    int pageCount() const { return pages; }

    // The shared print position, in device units from the top left of the page, so
    // that a second copy can continue below the last line of the first. newPage()
    // puts it back to 0, 0.
    double currentX = 0;
    double currentY = 0;

  protected:
    int pages = 1;
};

// A QPrinter-backed surface: any CUPS printer, or a PDF file.
class QPrinterSurface : public PrinterSurface
{
  public:
    explicit QPrinterSurface(std::unique_ptr<QPrinter> printer);
    ~QPrinterSurface() override;

    QPrinter& printer() { return *printer_; }
    QPaintDevice& device() override { return *printer_; }
    QPainter* painter() override;
    bool newPage() override;
    bool end() override;
    void discard() override;
    bool isActive() const override { return !finished_; }

  private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    bool finished_ = false;
    bool failed_ = false;
};

// A PDF printer on the given path (letter, portrait, 1200 dpi high resolution).
std::unique_ptr<QPrinter> makePdfPrinter(const QString& path);

} // namespace vexa
