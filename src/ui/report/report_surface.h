// The page sink of the PDF report: a PDF in memory, letter portrait at the printers'
// 1200 dpi, with the report's footer (the input path and "Page N of M") on every page.
#pragma once

#include "ui/platform/printer_surface.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>

#include <memory>

namespace vexa {

class ReportPdfSurface : public PrinterSurface
{
  public:
    // totalPages 0: not known yet (a first pass that counts the pages).
    ReportPdfSurface(const QString& inputPath, int totalPages);
    ~ReportPdfSurface() override;

    QPaintDevice& device() override { return writer_; }
    QPainter* painter() override;
    bool newPage() override;
    bool end() override;
    void discard() override;
    bool isActive() const override { return !finished_; }

    // The finished document; empty until end() succeeded.
    const QByteArray& bytes() const { return bytes_; }
    // No page past `pages` is begun: newPage() then fails, and passedPageLimit() says so.
    void setPageLimit(int pages) { pageLimit_ = pages; }
    bool passedPageLimit() const { return passedPageLimit_; }

  private:
    void drawFooter();

    QString inputPath_;
    int totalPages_;
    QByteArray bytes_;
    QBuffer buffer_;
    QPdfWriter writer_;
    QPainter painter_;
    bool finished_ = false;
    bool failed_ = false;
    int pageLimit_ = 0; // 0: none
    bool passedPageLimit_ = false;
};

// "Page 3 of 12".
QString pageFooterText(int page, int totalPages);

} // namespace vexa
