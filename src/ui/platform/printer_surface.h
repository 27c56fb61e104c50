// The page sink a printed page body draws on: a QPaintDevice with one painter open for
// the whole document, new page, end and discard.
#pragma once

#include "io/file_errors.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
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
    // Why a document for a file was not saved, after end() gave false: the save error
    // to show. None for a printer's failure, which ends the job without a message.
    virtual FileOutcome saveFailure() const { return {}; }

    // The shared print position, in device units from the top left of the page, so
    // that a second copy can continue below the last line of the first. newPage()
    // puts it back to 0, 0.
    double currentX = 0;
    double currentY = 0;

  protected:
    // What every surface's painter() does: `painter` begun on `device` at its first use;
    // nullptr once `finished`, or when it would not begin (which sets `failed` for good).
    static QPainter* beginOnce(QPainter& painter, QPaintDevice& device, bool finished,
                               bool& failed);
    // After the device began a new page: counts it and puts the print position back.
    void pageBegun();

    int pages = 1;
};

// A QPrinter-backed surface: any CUPS printer, or a PDF file. A PDF file is drawn in
// memory with the printer's page and resolution and saved as every other file is (a
// temporary file renamed over a regular file only), so that a FIFO, a device or a full
// disk at its name never blocks, is never written into and never loses the old file.
class QPrinterSurface : public PrinterSurface
{
  public:
    explicit QPrinterSurface(std::unique_ptr<QPrinter> printer);
    ~QPrinterSurface() override;

    QPaintDevice& device() override;
    QPainter* painter() override;
    bool newPage() override;
    bool end() override;
    void discard() override;
    bool isActive() const override { return !finished_; }
    FileOutcome saveFailure() const override { return saveFailure_; }

  private:
    std::unique_ptr<QPrinter> printer_;
    // For a PDF file: the document in memory and the file it is saved as.
    QString file_;
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPainter painter_;
    bool finished_ = false;
    bool failed_ = false;
    FileOutcome saveFailure_;
};

// A PDF printer on the given path (letter, portrait, 1200 dpi high resolution).
std::unique_ptr<QPrinter> makePdfPrinter(const QString& path);

} // namespace vexa
